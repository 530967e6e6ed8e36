#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// An office action code of a company.
// Table OAActionCode, code "137".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAActionCodeRec : public CRecord<COAActionCodeRec> {
 public:
  static const RecordLayout& Layout();

  std::string ActCode;
  std::string CompCode;
  std::string ActName;
  std::string Memo;
  std::string updatetime;
};
