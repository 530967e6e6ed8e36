#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of money received (SaleMoney by SMCode), paying the receivable named by SRCode.
// Table SaleMoneys, code "79".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CSaleMoneysRec : public CRecord<CSaleMoneysRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string SMCode;
  std::string SRCode;
  std::string InvCode;
  double OrigMoney = 0;
  double NatMoney = 0;
  std::string Memo1;
  std::string ProducerCode;
  std::string updatetime;
};
