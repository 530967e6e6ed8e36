#include "records/office/COAMeetingRec.h"

const RecordLayout& COAMeetingRec::Layout() {
  using R = COAMeetingRec;
  static const RecordLayout layout("OAMeeting", {
      {&R::MeetingCode, "MeetingCode"},
      {&R::MeetingRoom, "MeetingRoom"},
      {&R::Subject, "Subject"},
      {&R::Content, "Content"},
      {&R::BeginTime, "BeginTime"},
      {&R::EndTime, "EndTime"},
      {&R::Status, "Status"},
      {&R::EnterDate, "EnterDate"},
      {&R::MakerID, "MakerID"},
      {&R::MakerName, "MakerName"},
      {&R::DocFlag, "DocFlag"},
      {&R::DocCode, "DocCode"},
      {&R::InformCount, "InformCount"},
      {&R::InformTime, "InformTime"},
      {&R::Text1, "Text1"},
      {&R::Text2, "Text2"},
      {&R::CompCode, "CompCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
