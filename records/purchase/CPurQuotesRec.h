#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a purchase quotation (PurQuote by PQCode).
// Table PurQuotes, code "21".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CPurQuotesRec : public CRecord<CPurQuotesRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string PQCode;
  std::string InvCode;
  std::string Unit;
  double Qty = 0;
  std::string ArriDate;
  double Price = 0;
  double DisRate = 0;
  double Cost = 0;
  double TaxRate = 0;
  std::string OfferDate;
  std::string Color;
  std::string Strength;
  std::string Sizes;
  std::string ProducerCode;
  std::string updatetime;
};
