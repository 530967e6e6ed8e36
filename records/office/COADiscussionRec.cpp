#include "records/office/COADiscussionRec.h"

const RecordLayout& COADiscussionRec::Layout() {
  using R = COADiscussionRec;
  static const RecordLayout layout("OADiscussion", {
      {&R::DiscussCode, "DiscussCode"},
      {&R::Type, "Type"},
      {&R::Subject, "Subject"},
      {&R::Title, "Title"},
      {&R::EnterDate, "EnterDate"},
      {&R::MakerID, "MakerID"},
      {&R::MakerName, "MakerName"},
      {&R::DocFlag, "DocFlag"},
      {&R::DocCode, "DocCode"},
      {&R::Status, "Status"},
      {&R::Memo, "Memo"},
      {&R::DiscussDepCode, "DiscussDepCode"},
      {&R::CompCode, "CompCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
