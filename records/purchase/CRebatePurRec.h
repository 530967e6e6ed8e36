#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of a purchase rebate, keyed by RPCode; its lines are RebatePurs.
// Table RebatePur, code "326".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CRebatePurRec : public CRecord<CRebatePurRec> {
 public:
  static const RecordLayout& Layout();

  std::string RPCode;
  std::string VouchType;
  std::string BusType;
  std::string PurType;
  std::string ExtCode;
  std::string VenCode;
  std::string CompCode;
  std::string DepCode;
  std::string PersonCode;
  std::string PayCode;
  double TaxRateTop = 0;
  double RebateRateTop = 0;
  std::string MemoTop;
  std::string POCode;
  std::string PACode;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  int32_t Status = 0;
  double RPTotal = 0;
  std::string updatetime;
};
