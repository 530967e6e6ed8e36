#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The balance of a cash account of a company in a currency.
// Table ACLocalMoney, code "99".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CACLocalMoneyRec : public CRecord<CACLocalMoneyRec> {
 public:
  static const RecordLayout& Layout();

  std::string LocalCode;
  std::string CompCode;
  std::string ExchName;
  double Money = 0;
  std::string updatetime;
};
