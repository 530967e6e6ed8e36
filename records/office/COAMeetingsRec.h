#pragma once
// The minutes of a meeting (OAMeeting by MeetingCode). Table OAMeetings, code "152".
#include <string>

#include "records/RecordPattern.h"

class COAMeetingsRec : public CRecord<COAMeetingsRec> {
 public:
  // No SeekKey: the table cache keeps no indexed recordset of this table.
  static constexpr bool kHasSeekKey = false;

  static const RecordLayout& Layout();

  std::string IDKey;
  std::string MeetingCode;
  std::string MeetingLog;
  std::string updatetime;
};
