#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of a shipment record (lines in ShippingInfos by ShipInfoCode); Status is a text here.
// Table ShippingInfo, code "105".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CShippingInfoRec : public CRecord<CShippingInfoRec> {
 public:
  static const RecordLayout& Layout();

  std::string ShipInfoCode;
  std::string CompCode;
  std::string DepCode;
  std::string PersonCode;
  std::string ShipCode;
  std::string ShipDate;
  int32_t ShipNum = 0;
  std::string ShipAddress;
  double ShipExpense = 0;
  std::string ArriveDate;
  std::string Memo;
  std::string Driver;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  std::string Status;
  std::string updatetime;
};
