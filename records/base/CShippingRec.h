#pragma once
// A shipping method (key ShipCode, CompCode). Table Shipping, code "34".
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
