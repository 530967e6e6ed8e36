#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a quality check (QualityCheck by QCCode).
// Table QualityChecks, code "12M".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CQualityChecksRec : public CRecord<CQualityChecksRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string QCCode;
  std::string WhCode;
  std::string InvCode;
  std::string ExtInvCode;
  double Qty = 0;
  double BadQty = 0;
  double RecvQty = 0;
  double QVQty = 0;
  std::string QVMemo;
  double RetQty = 0;
  double UnitCost = 0;
  double Price = 0;
  double ExchPrice = 0;
  std::string Memo1;
  std::string Batch;
  std::string Color;
  std::string Strength;
  std::string Sizes;
  std::string Position;
  std::string ValidDate;
  std::string ProducerCode;
  std::string updatetime;
};
