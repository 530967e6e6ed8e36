#include "records/office/COAEverythingDoneRec.h"

const RecordLayout& COAEverythingDoneRec::Layout() {
  using R = COAEverythingDoneRec;
  static const RecordLayout layout("OAEverythingDone", {
      {&R::EveryCode, "EveryCode"},
      {&R::ReaderID, "ReaderID"},
      {&R::Subject, "Subject"},
      {&R::Type, "Type"},
      {&R::ReaderName, "ReaderName"},
      {&R::MakerID, "MakerID"},
      {&R::MakerCode, "MakerCode"},
      {&R::MakerName, "MakerName"},
      {&R::Title, "Title"},
      {&R::Status, "Status"},
      {&R::EnterDate, "EnterDate"},
      {&R::CompCode, "CompCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
