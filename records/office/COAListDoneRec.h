#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A done-list entry: one office item at one step for one reader.
// Table OAListDone, code "129".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAListDoneRec : public CRecord<COAListDoneRec> {
 public:
  static const RecordLayout& Layout();

  std::string EveryCode;
  std::string ReaderID;
  int32_t Steps = 0;
  std::string Subject;
  std::string Title;
  std::string Type;
  std::string EnterDate;
  std::string ReaderCode;
  std::string ReaderName;
  std::string MakerID;
  std::string MakerCode;
  std::string MakerName;
  std::string Status;
  std::string CompCode;
  std::string updatetime;
};
