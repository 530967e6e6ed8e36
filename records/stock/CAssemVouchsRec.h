#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of an assembly voucher (AssemVouch by ASVCode).
// Table AssemVouchs, code "57".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CAssemVouchsRec : public CRecord<CAssemVouchsRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string ASVCode;
  unsigned char Type = 0;
  std::string WhCode;
  std::string InvCode;
  std::string RIKey;
  double Qty = 0;
  double ACost = 0;
  double APrice = 0;
  double PCost = 0;
  double PPrice = 0;
  std::string Batch;
  std::string Color;
  std::string Strength;
  std::string Sizes;
  std::string ValidDate;
  std::string Position;
  std::string updatetime;
};
