#pragma once
// A class of customers (key CCCode, CompCode). Table CustomerClass, code "06".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CCustomerClassRec : public CRecord<CCustomerClassRec> {
 public:
  // No SeekKey: the table cache keeps no indexed recordset for this table.
  static constexpr bool kHasSeekKey = false;

  static const RecordLayout& Layout();

  std::string CCCode;
  std::string CompCode;
  std::string CCName;
  int32_t Grade = 0;
  unsigned char EndFlag = 0;
  std::string Memo;
  std::string updatetime;
};
