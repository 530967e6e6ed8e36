#include "records/office/COAMeetingsRec.h"

const RecordLayout& COAMeetingsRec::Layout() {
  using R = COAMeetingsRec;
  static const RecordLayout layout("OAMeetings", {
      {&R::IDKey, "IDKey"},
      {&R::MeetingCode, "MeetingCode"},
      {&R::MeetingLog, "MeetingLog"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
