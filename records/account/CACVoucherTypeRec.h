#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A voucher type of a company (read also by ACVName and CompCode).
// Table ACVoucherType, code "103".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CACVoucherTypeRec : public CRecord<CACVoucherTypeRec> {
 public:
  static const RecordLayout& Layout();

  std::string ACVType;
  std::string CompCode;
  std::string ACVName;
  std::string ACVText;
  std::string updatetime;
};
