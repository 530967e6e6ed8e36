#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A manufacturing type, keyed by its code alone: CompCode is an ordinary column that an update overwrites.
// Table ManuType, code "314".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CManuTypeRec : public CRecord<CManuTypeRec> {
 public:
  static const RecordLayout& Layout();

  std::string ManuType;
  std::string ManuName;
  std::string CompCode;
  unsigned char Deflt = 0;
  std::string updatetime;
};
