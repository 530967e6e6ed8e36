#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A class of customers (key CCCode, CompCode).
// Table CustomerClass, code "06".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CCustomerClassRec : public CRecord<CCustomerClassRec> {
 public:
  static const RecordLayout& Layout();

  std::string CCCode;
  std::string CompCode;
  std::string CCName;
  int32_t Grade = 0;
  unsigned char EndFlag = 0;
  std::string Memo;
  std::string updatetime;
};
