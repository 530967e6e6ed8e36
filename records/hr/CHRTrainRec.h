#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A training course.
// Table HRTrain, code "246".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CHRTrainRec : public CRecord<CHRTrainRec> {
 public:
  static const RecordLayout& Layout();

  std::string TrainCode;
  std::string sTrainTitle;
  std::string sTrainContent;
  std::string sBeginDate;
  std::string sEndDate;
  int32_t sMoney = 0;
  std::string sTrainer;
  std::string sResult;
  std::string sMemo;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  int32_t Status = 0;
  std::string CompCode;
  std::string updatetime;
};
