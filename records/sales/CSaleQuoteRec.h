#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of a sales quotation (lines in SaleQuotes by SQCode).
// Table SaleQuote, code "31".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CSaleQuoteRec : public CRecord<CSaleQuoteRec> {
 public:
  static const RecordLayout& Layout();

  std::string SQCode;
  std::string CusCode;
  std::string Address;
  std::string Phone;
  std::string CellPhone;
  std::string CompCode;
  std::string ExtCode;
  std::string DepCode;
  std::string PersonCode;
  std::string ExchName;
  double ExchRate = 0;
  std::string Memo;
  std::string EnterDate;
  std::string ChangeDate;
  std::string ValidDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  int32_t Status = 0;
  unsigned char Inside = 0;
  std::string DocCode;
  std::string updatetime;
};
