#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// An item-vendor code (key InvVenCode, CompCode).
// Table InventoryVendor, code "12C".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CInventoryVendorRec : public CRecord<CInventoryVendorRec> {
 public:
  static const RecordLayout& Layout();

  std::string InvVenCode;
  std::string CompCode;
  std::string InvVenName;
  int32_t Grade = 0;
  unsigned char EndFlag = 0;
  std::string Memo;
  std::string updatetime;
};
