#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// An account of the chart of accounts of a company (read also by CompCode and AccountName).
// Table Account, code "88".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CAccountRec : public CRecord<CAccountRec> {
 public:
  static const RecordLayout& Layout();

  std::string AccountCode;
  std::string CompCode;
  std::string AccountName;
  std::string Prop;
  unsigned char DrCr = 0;
  int32_t Grade = 0;
  std::string CClass;
  std::string ExchName;
  unsigned char PersonFlag = 0;
  unsigned char CusFlag = 0;
  unsigned char VenFlag = 0;
  unsigned char DeptFlag = 0;
  unsigned char ItemFlag = 0;
  std::string ItemCode;
  unsigned char br = 0;
  unsigned char be = 0;
  std::string updatetime;
};
