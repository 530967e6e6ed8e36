#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// An entry of the office work diary.
// Table OAWorkDiary, code "136".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAWorkDiaryRec : public CRecord<COAWorkDiaryRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string Type;
  std::string Subject;
  std::string Content;
  std::string Status;
  std::string WorkDate;
  std::string BeginTime;
  std::string EndTime;
  std::string Memo;
  std::string Maker;
  std::string CompCode;
  std::string updatetime;
};
