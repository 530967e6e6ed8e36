#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// An office event: a notice about an office item to one receiver at one step of its course.
// Table OAEvents, code "148".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAEventsRec : public CRecord<COAEventsRec> {
 public:
  static const RecordLayout& Layout();

  std::string EveryCode;
  std::string ReceiverID;
  int32_t Steps = 0;
  std::string IDKey;
  std::string Type;
  std::string Subject;
  std::string Title;
  std::string SenderID;
  std::string SenderName;
  std::string SenderDepCode;
  std::string SenderCompCode;
  std::string ReceiverName;
  std::string ReceiverDepCode;
  std::string ReceiverCompCode;
  std::string EnterDate;
  std::string Status;
  std::string CompCode;
  std::string updatetime;
};
