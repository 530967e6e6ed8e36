#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// Account balances by person.
// Table ACSumPerson, code "308".
#include <cstdint>
#include <string>

#include "records/account/AccountBalanceRecord.h"

class CACSumPersonRec : public AccountBalanceRecord<CACSumPersonRec> {
 public:
  static const RecordLayout& Layout();

  std::string PersonCode;
};
