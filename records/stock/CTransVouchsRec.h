#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a transfer voucher (TransVouch by TVCode).
// Table TransVouchs, code "36".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CTransVouchsRec : public CRecord<CTransVouchsRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string TVCode;
  std::string InvCode;
  double Qty = 0;
  std::string RIKey;
  double ActlCost = 0;
  double ActlPrice = 0;
  double PlanCost = 0;
  double PlanPrice = 0;
  std::string Batch;
  std::string ValidDate;
  std::string Color;
  std::string Strength;
  std::string Sizes;
  std::string Position;
  std::string ProducerCode;
  std::string updatetime;
};
