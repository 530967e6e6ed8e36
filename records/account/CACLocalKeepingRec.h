#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A cash journal; its lines are ACLocalKeepings rows.
// Table ACLocalKeeping, code "92".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CACLocalKeepingRec : public CRecord<CACLocalKeepingRec> {
 public:
  static const RecordLayout& Layout();

  std::string ALKCode;
  std::string CompCode;
  std::string Period;
  std::string DepCode;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Accountant;
  std::string Source;
  std::string Maker;
  std::string Verifer;
  std::string Changer;
  int32_t Status = 0;
  std::string updatetime;
};
