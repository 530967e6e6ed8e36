#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A meeting, keyed by MeetingCode; Content has no width.
// Table OAMeeting, code "151".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAMeetingRec : public CRecord<COAMeetingRec> {
 public:
  static const RecordLayout& Layout();

  std::string MeetingCode;
  std::string MeetingRoom;
  std::string Subject;
  std::string Content;
  std::string BeginTime;
  std::string EndTime;
  std::string Status;
  std::string EnterDate;
  std::string MakerID;
  std::string MakerName;
  unsigned char DocFlag = 0;
  std::string DocCode;
  int32_t InformCount = 0;
  std::string InformTime;
  std::string Text1;
  std::string Text2;
  std::string CompCode;
  std::string updatetime;
};
