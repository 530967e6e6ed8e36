#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A discussion, keyed by DiscussCode.
// Table OADiscussion, code "149".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COADiscussionRec : public CRecord<COADiscussionRec> {
 public:
  static const RecordLayout& Layout();

  std::string DiscussCode;
  std::string Type;
  std::string Subject;
  std::string Title;
  std::string EnterDate;
  std::string MakerID;
  std::string MakerName;
  unsigned char DocFlag = 0;
  std::string DocCode;
  std::string Status;
  std::string Memo;
  std::string DiscussDepCode;
  std::string CompCode;
  std::string updatetime;
};
