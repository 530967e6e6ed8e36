#pragma once
// An office event: a notice about an office item to one receiver at one step of its course.
// Table OAEvents, code "148".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAEventsRec : public CRecord<COAEventsRec> {
 public:
  static const RecordLayout& Layout();

  // Sets every non-key column to " " (one blank); the key and the header keep
  // their values. The table cache clears an event before it seeks and loads one.
  void ClearValues();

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
