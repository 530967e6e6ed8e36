#include "records/office/COAInfoShareRec.h"

const RecordLayout& COAInfoShareRec::Layout() {
  using R = COAInfoShareRec;
  static const RecordLayout layout("OAInfoShare", {
      {&R::InfoShareCode, "InfoShareCode"},
      {&R::Type, "Type"},
      {&R::Subject, "Subject"},
      {&R::Title, "Title"},
      {&R::EnterDate, "EnterDate"},
      {&R::MakerID, "MakerID"},
      {&R::MakerName, "MakerName"},
      {&R::DocFlag, "DocFlag"},
      {&R::DocCode, "DocCode"},
      {&R::DepCode, "DepCode"},
      {&R::CompCode, "CompCode"},
      {&R::Status, "Status"},
      {&R::Memo, "Memo"},
      {&R::text1, "text1"},
      {&R::text2, "text2"},
      {&R::text3, "text3"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
