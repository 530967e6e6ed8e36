#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A process registry entry of a server: route name, firm list, type and code.
// Table ProcessReg, code "PR".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CProcessRegRec : public CRecord<CProcessRegRec> {
 public:
  static const RecordLayout& Layout();

  std::string server;
  std::string routename;
  std::string firmlist;
  std::string type;
  std::string code;
  std::string updatetime;
};
