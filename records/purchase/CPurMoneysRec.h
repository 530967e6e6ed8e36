#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a payment to a vendor (PurMoney by PMCode), paying the payable that PPCode names.
// Table PurMoneys, code "75".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CPurMoneysRec : public CRecord<CPurMoneysRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string PMCode;
  std::string PPCode;
  std::string InvCode;
  double OrigMoney = 0;
  double NatMoney = 0;
  std::string Memo1;
  std::string ProducerCode;
  std::string updatetime;
};
