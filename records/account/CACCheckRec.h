#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A check item of a company (read also by CompCode and CheckName).
// Table ACCheck, code "94".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CACCheckRec : public CRecord<CACCheckRec> {
 public:
  static const RecordLayout& Layout();

  std::string CheckCode;
  std::string CompCode;
  std::string CheckName;
  std::string Prop;
  std::string updatetime;
};
