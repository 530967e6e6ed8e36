#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A vote with its yes, no and absent counts.
// Table OAVoteCount, code "135".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAVoteCountRec : public CRecord<COAVoteCountRec> {
 public:
  static const RecordLayout& Layout();

  std::string VoteCode;
  std::string Type;
  std::string Subject;
  std::string Status;
  std::string Content;
  std::string Memo;
  unsigned char DocFlag = 0;
  std::string DocCode;
  int32_t YesVote = 0;
  int32_t NoVote = 0;
  int32_t AbsentVote = 0;
  std::string Maker;
  std::string DepCode;
  std::string CompCode;
  std::string updatetime;
};
