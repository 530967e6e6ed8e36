#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A document of a company, period and department (read also by CompCode and Period); its lines are ManuIMRs
// rows.
// Table ManuIMR, code "48".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CManuIMRRec : public CRecord<CManuIMRRec> {
 public:
  static const RecordLayout& Layout();

  std::string MICode;
  std::string CompCode;
  std::string Period;
  std::string DepCode;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifer;
  std::string Changer;
  int32_t Status = 0;
  std::string updatetime;
};
