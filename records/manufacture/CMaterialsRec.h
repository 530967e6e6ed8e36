#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a Material document (same MatCode), keyed by its own IDKey.
// Table Materials, code "117".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CMaterialsRec : public CRecord<CMaterialsRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string MatCode;
  std::string WhCode;
  std::string InvCode;
  double Qty = 0;
  double ReturnQty = 0;
  std::string RIKey;
  double UnitCost = 0;
  double Price = 0;
  std::string ValidDate;
  std::string Batch;
  std::string VenCode;
  std::string ManuInvCode;
  std::string Color;
  std::string Strength;
  std::string Sizes;
  std::string AUnit;
  double AQty = 0;
  std::string Position;
  std::string ProducerCode;
  std::string updatetime;
};
