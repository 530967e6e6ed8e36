#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A salary payout to a person.
// Table HRsSalaryPayOut, code "242".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CHRsSalaryPayOutRec : public CRecord<CHRsSalaryPayOutRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string PersonCode;
  std::string CompCode;
  std::string PersonName;
  std::string sPayDate;
  std::string sSalaryDate;
  std::string sBeginDate;
  std::string sEndDate;
  std::string sReceiver;
  double sTotal = 0;
  std::string sRemark;
  std::string sPayer;
  std::string updatetime;
};
