#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A salary suit of a company.
// Table HRsSuit, code "243".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CHRsSuitRec : public CRecord<CHRsSuitRec> {
 public:
  static const RecordLayout& Layout();

  std::string CompCode;
  int32_t sSuitNo = 0;
  std::string sSuitName;
  int32_t sflag = 0;
  std::string updatetime;
};
