#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A business type (key BusType, CompCode).
// Table BusType, code "03".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CBusTypeRec : public CRecord<CBusTypeRec> {
 public:
  static const RecordLayout& Layout();

  std::string BusType;
  std::string CompCode;
  std::string BusName;
  std::string updatetime;
};
