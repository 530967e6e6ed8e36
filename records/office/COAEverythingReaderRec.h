#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A reader of a circulated item at one step.
// Table OAEverythingReader, code "132".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAEverythingReaderRec : public CRecord<COAEverythingReaderRec> {
 public:
  static const RecordLayout& Layout();

  std::string EveryCode;
  std::string ReaderID;
  int32_t Steps = 0;
  std::string ReaderCode;
  std::string ReaderName;
  std::string Type;
  std::string Action;
  std::string Status;
  std::string CompCode;
  std::string EnterDate;
  std::string updatetime;
};
