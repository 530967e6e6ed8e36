#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A reader's opinion on a circulated item at one step.
// Table OAActionOpinion, code "139".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAActionOpinionRec : public CRecord<COAActionOpinionRec> {
 public:
  static const RecordLayout& Layout();

  std::string EveryCode;
  std::string ReaderID;
  int32_t Steps = 0;
  std::string Opinion;
  std::string Memo;
  std::string updatetime;
};
