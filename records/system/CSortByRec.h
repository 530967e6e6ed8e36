#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A row keyed by three pairs of a text and a double, each double kept to ten decimals (finds, saves and
// deletes round it alike). Its body also carries the statement and query requests: the statement or the table
// names in key1, the query in key2, the slot numbers in content1.
// Table SortBy, code "SB".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CSortByRec : public CRecord<CSortByRec> {
 public:
  static const RecordLayout& Layout();

  std::string key1;
  double num1 = 0;
  std::string key2;
  double num2 = 0;
  std::string key3;
  double num3 = 0;
  std::string content1;
  std::string content2;
  std::string content3;
  std::string content4;
  std::string updatetime;
};
