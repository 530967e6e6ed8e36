#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a store of finished products (ManuStore by MSCode).
// Table ManuStores, code "119".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CManuStoresRec : public CRecord<CManuStoresRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string MSCode;
  std::string WhCode;
  std::string InvCode;
  double Qty = 0;
  double BadQty = 0;
  double UnitCost = 0;
  double Price = 0;
  double LaborHour = 0;
  double LaborCost = 0;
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
