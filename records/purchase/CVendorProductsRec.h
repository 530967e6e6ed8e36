#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// What one vendor supplies of one item, keyed by VenCode and InvCode together.
// Table VendorProducts, code "38".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CVendorProductsRec : public CRecord<CVendorProductsRec> {
 public:
  static const RecordLayout& Layout();

  std::string VenCode;
  std::string InvCode;
  double MaxSupply = 0;
  double SumProbation = 0;
  double SumPassable = 0;
  double LatestRate = 0;
  double LatestPrice = 0;
  unsigned char IncludeTax = 0;
  double ShipCostRoad = 0;
  double ShipCostRail = 0;
  double ShipCostOther = 0;
  std::string Package;
  std::string Memo;
  std::string ProducerCode;
  std::string ProducerName;
  std::string updatetime;
};
