#include "records/office/COAEverythingReaderRec.h"

const RecordLayout& COAEverythingReaderRec::Layout() {
  using R = COAEverythingReaderRec;
  static const RecordLayout layout("OAEverythingReader", {
      {&R::EveryCode, "EveryCode"},
      {&R::ReaderID, "ReaderID"},
      {&R::Steps, "Steps"},
      {&R::ReaderCode, "ReaderCode"},
      {&R::ReaderName, "ReaderName"},
      {&R::Type, "Type"},
      {&R::Action, "Action"},
      {&R::Status, "Status"},
      {&R::CompCode, "CompCode"},
      {&R::EnterDate, "EnterDate"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
