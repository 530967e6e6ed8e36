#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// An item of a salary suit (HRsSuit by CompCode and sSuitNo).
// Table HRsSuitItem, code "245".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CHRsSuitItemRec : public CRecord<CHRsSuitItemRec> {
 public:
  static const RecordLayout& Layout();

  std::string CompCode;
  int32_t sSuitNo = 0;
  int32_t sItemNo = 0;
  std::string sItemName;
  std::string sFormula;
  double sItemValue = 0;
  int32_t sflag = 0;
  std::string sFormulaText;
  std::string updatetime;
};
