#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A circulated item done by one reader (ReaderID 16 bytes here, 20 in the reader tables).
// Table OAEverythingDone, code "127".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAEverythingDoneRec : public CRecord<COAEverythingDoneRec> {
 public:
  static const RecordLayout& Layout();

  std::string EveryCode;
  std::string ReaderID;
  std::string Subject;
  std::string Type;
  std::string ReaderName;
  std::string MakerID;
  std::string MakerCode;
  std::string MakerName;
  std::string Title;
  std::string Status;
  std::string EnterDate;
  std::string CompCode;
  std::string updatetime;
};
