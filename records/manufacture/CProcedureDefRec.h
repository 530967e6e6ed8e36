#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A procedure of a company (read also by CompCode and ProcedureName).
// Table ProcedureDef, code "316".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CProcedureDefRec : public CRecord<CProcedureDefRec> {
 public:
  static const RecordLayout& Layout();

  std::string ProcedureCode;
  std::string CompCode;
  std::string ProcedureName;
  std::string DepCode;
  std::string PersonCode;
  std::string Prop;
  std::string Memo;
  double NeedTime = 0;
  double Cost = 0;
  std::string updatetime;
};
