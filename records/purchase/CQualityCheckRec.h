#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of a quality check, keyed by QCCode; its lines are QualityChecks.
// Table QualityCheck, code "12K".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CQualityCheckRec : public CRecord<CQualityCheckRec> {
 public:
  static const RecordLayout& Layout();

  std::string QCCode;
  std::string VouchType;
  std::string BusType;
  std::string ExtCode;
  std::string POCode;
  std::string MOCode;
  std::string QRCode;
  std::string VenCode;
  std::string CompCode;
  std::string DepCode;
  std::string PersonCode;
  std::string MotorCode;
  std::string QVDate;
  std::string Memo;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  std::string Qualifier;
  int32_t Status = 0;
  std::string updatetime;
};
