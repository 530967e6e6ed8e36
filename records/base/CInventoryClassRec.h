#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// An item class (key InvCCode, CompCode).
// Table InventoryClass, code "12".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CInventoryClassRec : public CRecord<CInventoryClassRec> {
 public:
  static const RecordLayout& Layout();

  std::string InvCCode;
  std::string CompCode;
  std::string InvCName;
  int32_t Grade = 0;
  unsigned char EndFlag = 0;
  std::string Memo;
  double SaleChangeRate = 0;
  std::string SaleChangeFlag;
  double PurChangeRate = 0;
  std::string PurChangeFlag;
  std::string updatetime;
};
