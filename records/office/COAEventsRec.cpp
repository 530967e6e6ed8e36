#include "records/office/COAEventsRec.h"

const RecordLayout& COAEventsRec::Layout() {
  using R = COAEventsRec;
  static const RecordLayout layout("OAEvents", {
      {&R::EveryCode, "EveryCode"},
      {&R::ReceiverID, "ReceiverID"},
      {&R::Steps, "Steps"},
      {&R::IDKey, "IDKey"},
      {&R::Type, "Type"},
      {&R::Subject, "Subject"},
      {&R::Title, "Title"},
      {&R::SenderID, "SenderID"},
      {&R::SenderName, "SenderName"},
      {&R::SenderDepCode, "SenderDepCode"},
      {&R::SenderCompCode, "SenderCompCode"},
      {&R::ReceiverName, "ReceiverName"},
      {&R::ReceiverDepCode, "ReceiverDepCode"},
      {&R::ReceiverCompCode, "ReceiverCompCode"},
      {&R::EnterDate, "EnterDate"},
      {&R::Status, "Status"},
      {&R::CompCode, "CompCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}

void COAEventsRec::ClearValues() {
  // Every non-key column of an event is a text.
  for (const RecordColumn& c : Layout().Columns()) {
    if (c.column->keyPart == 0) (this->*std::get<std::string CMsgHeader::*>(c.member)).assign(1, ' ');
  }
}
