#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of a purchase arrival voucher (lines in PurArrivals by PACode).
// Table PurArrival, code "01".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CPurArrivalRec : public CRecord<CPurArrivalRec> {
 public:
  static const RecordLayout& Layout();

  std::string PACode;
  std::string VouchType;
  std::string BusType;
  std::string PurType;
  std::string ExtCode;
  std::string RDRCode;
  std::string POCode;
  std::string QCCode;
  std::string PBCode;
  std::string PPCode;
  std::string PMCode;
  std::string PayCode;
  std::string VenCode;
  std::string CompCode;
  std::string DepCode;
  std::string PersonCode;
  std::string ShipCode;
  std::string ShipAddress;
  double ShipCost = 0;
  std::string ExchName;
  double ExchRate = 0;
  double TaxRate = 0;
  unsigned char Tax = 0;
  unsigned char CanReturn = 0;
  std::string QVDate;
  std::string Memo;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  std::string Qualifier;
  int32_t Status = 0;
  unsigned char Inside = 0;
  std::string DocCode;
  double PATotal = 0;
  std::string ReferFlag;
  std::string DefineA;
  std::string DefineB;
  std::string updatetime;
};
