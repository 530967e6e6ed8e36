#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The minutes of a meeting (OAMeeting by MeetingCode).
// Table OAMeetings, code "152".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAMeetingsRec : public CRecord<COAMeetingsRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string MeetingCode;
  std::string MeetingLog;
  std::string updatetime;
};
