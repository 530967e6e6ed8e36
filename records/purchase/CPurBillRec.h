#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of a purchase bill, keyed by PBCode; its lines are PurBills.
// Table PurBill, code "16".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CPurBillRec : public CRecord<CPurBillRec> {
 public:
  static const RecordLayout& Layout();

  std::string PBCode;
  std::string VouchType;
  std::string BusType;
  std::string PurType;
  std::string ExtCode;
  std::string VenCode;
  std::string CompCode;
  std::string DepCode;
  std::string PersonCode;
  std::string PayCode;
  std::string ExchName;
  double ExchRate = 0;
  double TaxRate = 0;
  std::string Memo;
  std::string POCode;
  std::string PACode;
  std::string SetlDate;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  int32_t Status = 0;
  std::string ItemClass;
  std::string ItemCode;
  std::string HeadCode;
  double PBTotal = 0;
  std::string updatetime;
};
