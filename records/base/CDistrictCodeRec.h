#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A district with its postal and telephone codes (key DistCode, CompCode).
// Table DistrictCode, code "10".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CDistrictCodeRec : public CRecord<CDistrictCodeRec> {
 public:
  static const RecordLayout& Layout();

  std::string DistCode;
  std::string CompCode;
  std::string DistName;
  std::string PostCode;
  std::string PhoneCode;
  int32_t Grade = 0;
  unsigned char EndFlag = 0;
  std::string Memo;
  std::string updatetime;
};
