#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A sale type (key SaleType, CompCode).
// Table SaleType, code "33".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CSaleTypeRec : public CRecord<CSaleTypeRec> {
 public:
  static const RecordLayout& Layout();

  std::string SaleType;
  std::string CompCode;
  std::string SaleName;
  unsigned char Deflt = 0;
  std::string updatetime;
};
