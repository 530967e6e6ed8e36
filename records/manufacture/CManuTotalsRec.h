#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a ManuTotal document (same MTCode), keyed by its own IDKey.
// Table ManuTotals, code "12T".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CManuTotalsRec : public CRecord<CManuTotalsRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string MTCode;
  std::string WhCode1;
  std::string InvCode1;
  double Qty1 = 0;
  double UnitCost = 0;
  double Price = 0;
  std::string Batch1;
  std::string Color;
  std::string Strength;
  std::string Sizes;
  std::string AUnit;
  double AQty = 0;
  std::string Position;
  std::string ValidDate;
  std::string FreeA;
  std::string FreeB;
  std::string updatetime;
};
