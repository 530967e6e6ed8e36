#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// An evaluation of a person.
// Table HREvaluate, code "228".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CHREvaluateRec : public CRecord<CHREvaluateRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string PersonCode;
  std::string CompCode;
  int32_t sTopicID = 0;
  std::string sEvaluateTopic;
  std::string sEvaluateContent;
  std::string sEvaluateMan;
  std::string sEvaluateTime;
  std::string sEvaluateResult;
  std::string sMemo;
  std::string sOperator;
  std::string updatetime;
};
