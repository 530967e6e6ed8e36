#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a product structure: the key of ProductStructure extended by PSCode.
// Table ProductStructures, code "43".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CProductStructuresRec : public CRecord<CProductStructuresRec> {
 public:
  static const RecordLayout& Layout();

  std::string PSPCode;
  std::string PSCode;
  std::string CompCode;
  std::string PSType;
  std::string WhCode;
  double PSQty = 0;
  std::string ProcedureName;
  std::string DepCode1;
  std::string PersonName;
  std::string Memo1;
  std::string updatetime;
};
