#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A product structure of a company; its lines are ProductStructures rows.
// Table ProductStructure, code "42".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CProductStructureRec : public CRecord<CProductStructureRec> {
 public:
  static const RecordLayout& Layout();

  std::string PSPCode;
  std::string CompCode;
  std::string DepCode;
  std::string Memo;
  std::string updatetime;
};
