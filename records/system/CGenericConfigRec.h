#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A named value of a whole account set (no company column); the server keeps its number counters here,
// content holding the last number handed out.
// Table GenericConfig, code "GC".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CGenericConfigRec : public CRecord<CGenericConfigRec> {
 public:
  static const RecordLayout& Layout();

  std::string mainid;
  std::string subid;
  std::string content;
  std::string updatetime;
};
