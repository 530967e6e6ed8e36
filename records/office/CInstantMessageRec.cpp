#include "records/office/CInstantMessageRec.h"

const RecordLayout& CInstantMessageRec::Layout() {
  using R = CInstantMessageRec;
  static const RecordLayout layout("InstantMessage", {
      {&R::IDKey, "IDKey"},
      {&R::Type, "Type"},
      {&R::Subject, "Subject"},
      {&R::Title, "Title"},
      {&R::Content, "Content"},
      {&R::SenderID, "SenderID"},
      {&R::SenderName, "SenderName"},
      {&R::SenderDepCode, "SenderDepCode"},
      {&R::SenderCompCode, "SenderCompCode"},
      {&R::ReceiverID, "ReceiverID"},
      {&R::ReceiverName, "ReceiverName"},
      {&R::ReceiverDepCode, "ReceiverDepCode"},
      {&R::ReceiverCompCode, "ReceiverCompCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
