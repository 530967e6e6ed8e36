#pragma once
// The scores of a person in one month. Table HRResult, code "234".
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
