#include "records/office/COAListDoneRec.h"

const RecordLayout& COAListDoneRec::Layout() {
  using R = COAListDoneRec;
  static const RecordLayout layout("OAListDone", {
      {&R::EveryCode, "EveryCode"},
      {&R::ReaderID, "ReaderID"},
      {&R::Steps, "Steps"},
      {&R::Subject, "Subject"},
      {&R::Title, "Title"},
      {&R::Type, "Type"},
      {&R::EnterDate, "EnterDate"},
      {&R::ReaderCode, "ReaderCode"},
      {&R::ReaderName, "ReaderName"},
      {&R::MakerID, "MakerID"},
      {&R::MakerCode, "MakerCode"},
      {&R::MakerName, "MakerName"},
      {&R::Status, "Status"},
      {&R::CompCode, "CompCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
