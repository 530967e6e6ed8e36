#pragma once
// An office action code of a company. Table OAActionCode, code "137".
#include <string>

#include "records/RecordPattern.h"

class COAActionCodeRec : public CRecord<COAActionCodeRec> {
 public:
  // No SeekKey: the rows of this table are found by a query on their key.
  static constexpr bool kHasSeekKey = false;
  static const RecordLayout& Layout();

  std::string ActCode;
  std::string CompCode;
  std::string ActName;
  std::string Memo;
  std::string updatetime;
};
