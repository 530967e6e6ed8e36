#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// An item of shared information.
// Table OAInfoShare, code "153".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAInfoShareRec : public CRecord<COAInfoShareRec> {
 public:
  static const RecordLayout& Layout();

  std::string InfoShareCode;
  std::string Type;
  std::string Subject;
  std::string Title;
  std::string EnterDate;
  std::string MakerID;
  std::string MakerName;
  unsigned char DocFlag = 0;
  std::string DocCode;
  std::string DepCode;
  std::string CompCode;
  std::string Status;
  std::string Memo;
  std::string text1;
  std::string text2;
  std::string text3;
  std::string updatetime;
};
