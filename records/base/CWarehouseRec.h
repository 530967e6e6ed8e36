#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A warehouse of a company (key WhCode, CompCode).
// Table Warehouse, code "41".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CWarehouseRec : public CRecord<CWarehouseRec> {
 public:
  static const RecordLayout& Layout();

  std::string WhCode;
  std::string CompCode;
  std::string WhName;
  std::string DepCode;
  std::string Address;
  std::string Phone;
  std::string PersonCode;
  std::string ValueStyle;
  unsigned char Pos = 0;
  double FundQuota = 0;
  std::string Memo;
  std::string updatetime;
};
