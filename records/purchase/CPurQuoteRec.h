#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of a purchase quotation, keyed by PQCode; its lines are PurQuotes.
// Table PurQuote, code "20".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CPurQuoteRec : public CRecord<CPurQuoteRec> {
 public:
  static const RecordLayout& Layout();

  std::string PQCode;
  std::string VouchType;
  std::string CompCode;
  std::string DepCode;
  std::string PersonCode;
  std::string ExtCode;
  std::string ExchName;
  double ExchRate = 0;
  std::string VenCode;
  std::string Memo;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  int32_t Status = 0;
  unsigned char Inside = 0;
  std::string DocCode;
  std::string updatetime;
};
