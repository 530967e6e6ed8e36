#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A position inside a warehouse (key WhCode, CompCode, Position).
// Table Warehouses, code "120".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CWarehousesRec : public CRecord<CWarehousesRec> {
 public:
  static const RecordLayout& Layout();

  std::string WhCode;
  std::string CompCode;
  std::string Position;
  std::string Memo1;
  std::string updatetime;
};
