#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// One setting of a client print layout (printname), identified by mainid and subid; found by its second key
// printname, mainid, text.
// Table PrintConfig, code "PC".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CPrintConfigRec : public CRecord<CPrintConfigRec> {
 public:
  static const RecordLayout& Layout();

  std::string printname;
  std::string mainid;
  std::string subid;
  int32_t numint = 0;
  double numdbl = 0;
  std::string text;
  std::string updatetime;
};
