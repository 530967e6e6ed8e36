#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of a purchase payable, keyed by PPCode; its lines are PurPayables.
// Table PurPayable, code "82".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CPurPayableRec : public CRecord<CPurPayableRec> {
 public:
  static const RecordLayout& Layout();

  std::string PPCode;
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
  double PPTotal = 0;
  double PPSum = 0;
  double PPBill = 0;
  double PPDiscount = 0;
  std::string POCode;
  std::string PACode;
  std::string EnterDate;
  std::string ChangeDate;
  std::string PayDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  std::string ReferFlag;
  int32_t Status = 0;
  std::string ItemClass;
  std::string ItemCode;
  std::string HeadCode;
  std::string DocCode;
  std::string updatetime;
};
