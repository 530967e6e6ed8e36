#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A work report of a person.
// Table HRWorkReport, code "247".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CHRWorkReportRec : public CRecord<CHRWorkReportRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string PersonCode;
  std::string CompCode;
  std::string WorkDate;
  std::string CusName;
  std::string ContactPerson;
  std::string PersonTitle;
  std::string Phone;
  std::string CompanyField;
  std::string CompanyProp1;
  std::string CompanyProp2;
  std::string BeginTime;
  std::string EndTime;
  std::string WorkSummery1;
  std::string WorkSummery2;
  std::string Memo;
  double CommuteFee = 0;
  double OtherFee = 0;
  std::string Maker;
  std::string Verifier1;
  std::string Verifier2;
  int32_t Status = 0;
  std::string updatetime;
};
