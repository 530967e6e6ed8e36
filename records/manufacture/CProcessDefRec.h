#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A process of a company (read also by CompCode and ProcessName).
// Table ProcessDef, code "115".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CProcessDefRec : public CRecord<CProcessDefRec> {
 public:
  static const RecordLayout& Layout();

  std::string ProcessCode;
  std::string CompCode;
  std::string ProcessName;
  std::string DepCode;
  std::string PersonCode;
  std::string Prop;
  std::string Memo;
  double NeedTime = 0;
  std::string updatetime;
};
