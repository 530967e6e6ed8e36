#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// Account balances by customer.
// Table ACSumCustomer, code "307".
#include <cstdint>
#include <string>

#include "records/account/AccountBalanceRecord.h"

class CACSumCustomerRec : public AccountBalanceRecord<CACSumCustomerRec> {
 public:
  static const RecordLayout& Layout();

  std::string CusCode;
};
