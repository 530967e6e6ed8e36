#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a cash journal (same ALKCode).
// Table ACLocalKeepings, code "91".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CACLocalKeepingsRec : public CRecord<CACLocalKeepingsRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string ALKCode;
  std::string Description;
  std::string LocalCode;
  std::string ExchName;
  double ExchRate = 0;
  double Dr = 0;
  double Cr = 0;
  std::string Memo;
  std::string updatetime;
};
