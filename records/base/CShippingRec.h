#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A shipping method (key ShipCode, CompCode).
// Table Shipping, code "34".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CShippingRec : public CRecord<CShippingRec> {
 public:
  static const RecordLayout& Layout();

  std::string ShipCode;
  std::string CompCode;
  std::string ShipName;
  std::string updatetime;
};
