#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A computed requirement of an item at a level; the key starts with the whole number Levela.
// Table ManuCompute, code "62".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CManuComputeRec : public CRecord<CManuComputeRec> {
 public:
  static const RecordLayout& Layout();

  int32_t Levela = 0;
  std::string InvCode;
  double Qty = 0;
  std::string EnterDate;
  std::string CompCode;
  std::string updatetime;
};
