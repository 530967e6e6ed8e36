#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of an overstock voucher; its lines carry its OSVCode.
// Table OverStockVouch, code "58".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COverStockVouchRec : public CRecord<COverStockVouchRec> {
 public:
  static const RecordLayout& Layout();

  std::string OSVCode;
  std::string CompCode;
  std::string DepCode;
  std::string PersonCode;
  std::string WhCode;
  std::string Memo;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  std::string Accounter;
  int32_t Status = 0;
  std::string updatetime;
};
