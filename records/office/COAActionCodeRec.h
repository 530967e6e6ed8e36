#pragma once
// An office action code of a company. Table OAActionCode, code "137".
#include <string>

#include "records/RecordPattern.h"

class COAActionCodeRec : public CRecord<COAActionCodeRec> {
 public:
  static const RecordLayout& Layout();

  std::string ActCode;
  std::string CompCode;
  std::string ActName;
  std::string Memo;
  std::string updatetime;
};
