#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A depreciation run of one period and company.
// Table FADeprAct, code "174".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CFADeprActRec : public CRecord<CFADeprActRec> {
 public:
  static const RecordLayout& Layout();

  std::string Period;
  std::string CompCode;
  std::string DeprDate;
  std::string UserID;
  std::string updatetime;
};
