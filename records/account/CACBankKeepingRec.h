#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A bank journal; its lines are ACBankKeepings rows.
// Table ACBankKeeping, code "85".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CACBankKeepingRec : public CRecord<CACBankKeepingRec> {
 public:
  static const RecordLayout& Layout();

  std::string ABKCode;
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
