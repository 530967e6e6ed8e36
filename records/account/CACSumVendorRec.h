#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// Account balances by vendor.
// Table ACSumVendor, code "306".
#include <cstdint>
#include <string>

#include "records/account/AccountBalanceRecord.h"

class CACSumVendorRec : public AccountBalanceRecord<CACSumVendorRec> {
 public:
  static const RecordLayout& Layout();

  std::string VenCode;
};
