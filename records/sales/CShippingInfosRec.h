#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a shipment record (ShippingInfo by ShipInfoCode).
// Table ShippingInfos, code "106".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CShippingInfosRec : public CRecord<CShippingInfosRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string ShipInfoCode;
  std::string VouchType;
  std::string SDCode;
  std::string Memo1;
  std::string updatetime;
};
