#include "records/office/COADiscussionsRec.h"

const RecordLayout& COADiscussionsRec::Layout() {
  using R = COADiscussionsRec;
  static const RecordLayout layout("OADiscussions", {
      {&R::IDKey, "IDKey"},
      {&R::DiscussCode, "DiscussCode"},
      {&R::MessageContent, "MessageContent"},
      {&R::MessageID, "MessageID"},
      {&R::MessageDate, "MessageDate"},
      {&R::MessageDepCode, "MessageDepCode"},
      {&R::SenderID, "SenderID"},
      {&R::SenderName, "SenderName"},
      {&R::SenderDepCode, "SenderDepCode"},
      {&R::CompCode, "CompCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
