#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A person of a company (key PersonCode, CompCode).
// Table Person, code "15".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CPersonRec : public CRecord<CPersonRec> {
 public:
  static const RecordLayout& Layout();

  std::string PersonCode;
  std::string CompCode;
  std::string PersonName;
  std::string DepCode;
  std::string Prop;
  std::string Memo;
  std::string updatetime;
};
