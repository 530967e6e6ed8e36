#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A unit defined for an item (key InvCode, CompCode, Unit).
// Table InventoryUnit, code "12R".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CInventoryUnitRec : public CRecord<CInventoryUnitRec> {
 public:
  static const RecordLayout& Layout();

  std::string InvCode;
  std::string CompCode;
  std::string Unit;
  double Qty = 0;
  std::string Memo;
  std::string updatetime;
};
