#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A message of a discussion (OADiscussion by DiscussCode).
// Table OADiscussions, code "150".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COADiscussionsRec : public CRecord<COADiscussionsRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string DiscussCode;
  std::string MessageContent;
  std::string MessageID;
  std::string MessageDate;
  std::string MessageDepCode;  // a department code or "all": the notice filter reads it and CompCode
  std::string SenderID;
  std::string SenderName;
  std::string SenderDepCode;
  std::string CompCode;
  std::string updatetime;
};
