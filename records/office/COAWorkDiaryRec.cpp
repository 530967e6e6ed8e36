#include "records/office/COAWorkDiaryRec.h"

const RecordLayout& COAWorkDiaryRec::Layout() {
  using R = COAWorkDiaryRec;
  static const RecordLayout layout("OAWorkDiary", {
      {&R::IDKey, "IDKey"},
      {&R::Type, "Type"},
      {&R::Subject, "Subject"},
      {&R::Content, "Content"},
      {&R::Status, "Status"},
      {&R::WorkDate, "WorkDate"},
      {&R::BeginTime, "BeginTime"},
      {&R::EndTime, "EndTime"},
      {&R::Memo, "Memo"},
      {&R::Maker, "Maker"},
      {&R::CompCode, "CompCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
