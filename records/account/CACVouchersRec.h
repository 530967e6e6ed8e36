#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of an accounting voucher (same ACVCode): accounts, codes, debit and credit.
// Table ACVouchers, code "98".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CACVouchersRec : public CRecord<CACVouchersRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string ACVCode;
  std::string Description;
  std::string AccountCode;
  std::string AccountContra;
  std::string CheckCode;
  std::string DepCode;
  std::string CusCode;
  std::string VenCode;
  std::string PersonCode;
  double Dr = 0;
  double Cr = 0;
  unsigned char RecordFlag = 0;
  std::string Memo1;
  std::string ExchName;
  double ExchRate = 0;
  std::string updatetime;
};
