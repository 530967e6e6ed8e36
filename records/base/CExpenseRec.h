#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// An expense code (key ExpCode, CompCode).
// Table Expense, code "11".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CExpenseRec : public CRecord<CExpenseRec> {
 public:
  static const RecordLayout& Layout();

  std::string ExpCode;
  std::string CompCode;
  std::string ExpName;
  std::string Memo;
  std::string updatetime;
};
