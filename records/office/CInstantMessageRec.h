#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// An instant message from a sender to a receiver; Content has no width.
// Table InstantMessage, code "IM".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CInstantMessageRec : public CRecord<CInstantMessageRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string Type;
  std::string Subject;
  std::string Title;
  std::string Content;
  std::string SenderID;
  std::string SenderName;
  std::string SenderDepCode;
  std::string SenderCompCode;
  std::string ReceiverID;
  std::string ReceiverName;
  std::string ReceiverDepCode;
  std::string ReceiverCompCode;
  std::string updatetime;
};
