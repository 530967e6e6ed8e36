#include "records/office/COAScheduleRec.h"

const RecordLayout& COAScheduleRec::Layout() {
  using R = COAScheduleRec;
  static const RecordLayout layout("OASchedule", {
      {&R::IDKey, "IDKey"},
      {&R::Type, "Type"},
      {&R::Subject, "Subject"},
      {&R::Address, "Address"},
      {&R::Priority, "Priority"},
      {&R::Status, "Status"},
      {&R::BeginTime, "BeginTime"},
      {&R::EndTime, "EndTime"},
      {&R::AlarmTime, "AlarmTime"},
      {&R::Content, "Content"},
      {&R::Verifier, "Verifier"},
      {&R::Memo, "Memo"},
      {&R::Reserved, "Reserved"},
      {&R::userid, "userid"},
      {&R::CompCode, "CompCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
