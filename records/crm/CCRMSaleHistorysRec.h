#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// An item line of a sales history document (CRMSaleHistory by HistCode).
// Table CRMSaleHistorys, code "111".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CCRMSaleHistorysRec : public CRecord<CCRMSaleHistorysRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string HistCode;
  std::string InvCode;
  std::string ProducerCode;
  double Qty = 0;
  double Price = 0;
  double Money = 0;
  std::string Memo1;
  std::string updatetime;
};
