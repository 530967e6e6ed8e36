#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A procedure of a process: the key of ProcessDef extended by ProcedureCode.
// Table ProcessDefs, code "317".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CProcessDefsRec : public CRecord<CProcessDefsRec> {
 public:
  static const RecordLayout& Layout();

  std::string ProcessCode;
  std::string CompCode;
  std::string ProcedureCode;
  std::string Note;
  std::string updatetime;
};
