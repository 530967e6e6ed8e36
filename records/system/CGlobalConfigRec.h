#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// One named setting of an account set: group (mainid), item (subid) and company. The server's own rows are
// the initialised mark ("X", "Y", "Z" holding "auto"), the automatic backup rows, the posting switches and
// the accounting start values.
// Table GlobalConfig, code "12J".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CGlobalConfigRec : public CRecord<CGlobalConfigRec> {
 public:
  static const RecordLayout& Layout();

  std::string mainid;
  std::string subid;
  std::string CompCode;
  std::string content;
  std::string tt;
  double dd = 0;
  int32_t nn = 0;
  std::string Changer;
  std::string updatetime;
};
