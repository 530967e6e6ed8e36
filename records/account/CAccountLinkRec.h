#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// An account code with a name, kept beside the chart of accounts.
// Table AccountLink, code "89".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CAccountLinkRec : public CRecord<CAccountLinkRec> {
 public:
  static const RecordLayout& Layout();

  std::string AccountCode;
  std::string CompCode;
  std::string AccountName;
  std::string updatetime;
};
