#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of a price change voucher (lines in PriceChanges by PCCode).
// Table PriceChange, code "12I".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CPriceChangeRec : public CRecord<CPriceChangeRec> {
 public:
  static const RecordLayout& Layout();

  std::string PCCode;
  std::string CompCode;
  std::string EnterDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  int32_t Status = 0;
  std::string updatetime;
};
