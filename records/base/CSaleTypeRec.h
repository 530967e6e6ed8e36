#pragma once
// A sale type (key SaleType, CompCode). Table SaleType, code "33".
#include <string>

#include "records/RecordPattern.h"

class CSaleTypeRec : public CRecord<CSaleTypeRec> {
 public:
  // No SeekKey: the table cache keeps no indexed recordset for this table.
  static constexpr bool kHasSeekKey = false;

  static const RecordLayout& Layout();

  std::string SaleType;
  std::string CompCode;
  std::string SaleName;
  unsigned char Deflt = 0;
  std::string updatetime;
};
