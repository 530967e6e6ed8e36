#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// An item of a company: names, units, quantities, attributes (key InvCode, CompCode).
// Table Inventory, code "13".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CInventoryRec : public CRecord<CInventoryRec> {
 public:
  static const RecordLayout& Layout();

  std::string InvCode;
  std::string CompCode;
  std::string InvName;
  std::string InvCCode;
  std::string InvCusCode;
  std::string InvVenCode;
  std::string Label;
  std::string Model;
  std::string MUnit;
  std::string AUnit;
  std::string BUnit;
  double MQty = 0;
  double AQty = 0;
  double BQty = 0;
  double Weight = 0;
  double Volume = 0;
  std::string ReplaceItem;
  unsigned char Sale = 0;
  unsigned char Purchase = 0;
  unsigned char Self = 0;
  unsigned char Comsume = 0;
  unsigned char Producing = 0;
  unsigned char Service = 0;
  unsigned char Accessary = 0;
  int32_t LevelNum = 0;
  int32_t Status = 0;
  std::string Memo;
  std::string updatetime;
};
