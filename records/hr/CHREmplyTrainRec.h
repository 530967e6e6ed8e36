#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A training taken by a person.
// Table HREmplyTrain, code "227".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CHREmplyTrainRec : public CRecord<CHREmplyTrainRec> {
 public:
  static const RecordLayout& Layout();

  std::string TrainCode;
  std::string PersonCode;
  std::string CompCode;
  std::string sTrainTitle;
  std::string sTrainContent;
  std::string sBeginDate;
  std::string sEndDate;
  int32_t sMoney = 0;
  std::string sTrainer;
  std::string sResult;
  std::string sPersonMemo;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Changer;
  int32_t Status = 0;
  std::string updatetime;
};
