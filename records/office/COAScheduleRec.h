#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// An entry of a user's personal schedule.
// Table OASchedule, code "134".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAScheduleRec : public CRecord<COAScheduleRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string Type;
  std::string Subject;
  std::string Address;
  std::string Priority;
  std::string Status;
  std::string BeginTime;
  std::string EndTime;
  std::string AlarmTime;
  std::string Content;
  std::string Verifier;
  std::string Memo;
  std::string Reserved;
  std::string userid;
  std::string CompCode;
  std::string updatetime;
};
