#pragma once
// One row of table ACLocalMoney (code "99").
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
