#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A person's salary of one date, with twenty item names and values.
// Table HRsSalaryDetail, code "241".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CHRsSalaryDetailRec : public CRecord<CHRsSalaryDetailRec> {
 public:
  static const RecordLayout& Layout();

  std::string PersonCode;
  std::string CompCode;
  std::string sDate;
  int32_t sBatchNo = 0;
  int32_t sSuitNo = 0;
  double sTotal = 0;
  std::string sItemName1;
  double sItemValue1 = 0;
  std::string sItemName2;
  double sItemValue2 = 0;
  std::string sItemName3;
  double sItemValue3 = 0;
  std::string sItemName4;
  double sItemValue4 = 0;
  std::string sItemName5;
  double sItemValue5 = 0;
  std::string sItemName6;
  double sItemValue6 = 0;
  std::string sItemName7;
  double sItemValue7 = 0;
  std::string sItemName8;
  double sItemValue8 = 0;
  std::string sItemName9;
  double sItemValue9 = 0;
  std::string sItemName10;
  double sItemValue10 = 0;
  std::string sItemName11;
  double sItemValue11 = 0;
  std::string sItemName12;
  double sItemValue12 = 0;
  std::string sItemName13;
  double sItemValue13 = 0;
  std::string sItemName14;
  double sItemValue14 = 0;
  std::string sItemName15;
  double sItemValue15 = 0;
  std::string sItemName16;
  double sItemValue16 = 0;
  std::string sItemName17;
  double sItemValue17 = 0;
  std::string sItemName18;
  double sItemValue18 = 0;
  std::string sItemName19;
  double sItemValue19 = 0;
  std::string sItemName20;
  double sItemValue20 = 0;
  std::string updatetime;
};
