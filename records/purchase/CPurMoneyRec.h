#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of a payment to a vendor, keyed by PMCode; TaxRate is a whole number here.
// Table PurMoney, code "74".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CPurMoneyRec : public CRecord<CPurMoneyRec> {
 public:
  static const RecordLayout& Layout();

  std::string PMCode;
  std::string VouchType;
  std::string BusType;
  std::string PurType;
  std::string ExtCode;
  std::string VenCode;
  std::string CompCode;
  std::string DepCode;
  std::string PersonCode;
  std::string ExchName;
  double ExchRate = 0;
  int32_t TaxRate = 0;
  std::string Memo;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  int32_t Status = 0;
  std::string updatetime;
};
