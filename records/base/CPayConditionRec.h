#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A payment condition: credit days and four steps of days and rate, all whole numbers (key PayCode,
// CompCode).
// Table PayCondition, code "14".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CPayConditionRec : public CRecord<CPayConditionRec> {
 public:
  static const RecordLayout& Layout();

  std::string PayCode;
  std::string CompCode;
  std::string PayName;
  int32_t CreDays = 0;
  int32_t FaDays1 = 0;
  int32_t FaRate1 = 0;
  int32_t FaDays2 = 0;
  int32_t FaRate2 = 0;
  int32_t FaDays3 = 0;
  int32_t FaRate3 = 0;
  int32_t FaDays4 = 0;
  int32_t FaRate4 = 0;
  std::string updatetime;
};
