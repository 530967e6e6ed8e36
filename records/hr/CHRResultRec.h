#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The scores of a person in one month.
// Table HRResult, code "234".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CHRResultRec : public CRecord<CHRResultRec> {
 public:
  static const RecordLayout& Layout();

  std::string PersonCode;
  std::string CompCode;
  std::string sYear;
  std::string sMonth;
  double ScoreA = 0;
  double ScoreB = 0;
  double ScoreC = 0;
  double ScoreD = 0;
  double ScoreTotal = 0;
  double Sale = 0;
  std::string updatetime;
};
