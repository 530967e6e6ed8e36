#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// An accounting voucher header; its lines are ACVouchers rows.
// Table ACVoucher, code "97".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CACVoucherRec : public CRecord<CACVoucherRec> {
 public:
  static const RecordLayout& Layout();

  std::string ACVCode;
  std::string CompCode;
  std::string VouchType;
  std::string ExtCode;
  std::string ExtID;
  std::string Period;
  std::string Year;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Accountant;
  std::string Source;
  std::string Cashier;
  std::string Maker;
  std::string Verifer;
  std::string Changer;
  int32_t Status = 0;
  std::string Memo;
  unsigned char BookFlag = 0;
  int32_t Valid = 0;
  std::string updatetime;
};
