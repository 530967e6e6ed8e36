#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A log line of a circulated item (OAEverything by EveryCode); EveryLog has no width.
// Table OAEverythings, code "126".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAEverythingsRec : public CRecord<COAEverythingsRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string EveryCode;
  std::string EveryLog;
  std::string updatetime;
};
