#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A piece-pay entry of a person.
// Table HRsCountSalary, code "238".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CHRsCountSalaryRec : public CRecord<CHRsCountSalaryRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string PersonCode;
  std::string CompCode;
  std::string sNo;
  std::string sDate;
  std::string sProductNo;
  std::string sProductName;
  std::string sProductType;
  std::string sWorkProNo;
  std::string sWorkName;
  std::string sWorkSort;
  double sPrice = 0;
  double sAmount = 0;
  double sSum = 0;
  double Cost = 0;
  double BadQty = 0;
  double DefectQty = 0;
  double ReturnQty = 0;
  std::string DepCode;
  std::string updatetime;
};
