#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a manufacturing order (ManuOrder by MOCode); Qty less RecvQty is still open.
// Table ManuOrders, code "61".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CManuOrdersRec : public CRecord<CManuOrdersRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string MOCode;
  std::string InvCode;
  double Qty = 0;
  double RecvQty = 0;
  double BadQty = 0;
  std::string ProcessCode;
  std::string SubLabel1;
  std::string SubLabel2;
  std::string SubLabel3;
  double PlanLaborHour = 0;
  double PlanLaborCost = 0;
  double RealLaborHour = 0;
  double RealLaborCost = 0;
  std::string Memo1;
  std::string Color;
  std::string Strength;
  std::string Sizes;
  std::string AUnit;
  double AQty = 0;
  std::string FreeA;
  std::string FreeB;
  std::string updatetime;
};
