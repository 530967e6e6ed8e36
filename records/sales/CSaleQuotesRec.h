#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a sales quotation (SaleQuote by SQCode).
// Table SaleQuotes, code "32".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CSaleQuotesRec : public CRecord<CSaleQuotesRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string SQCode;
  std::string InvCode;
  double Qty = 0;
  double AQty = 0;
  double Cost = 0;
  double Price = 0;
  double Tax = 0;
  double ExchPrice = 0;
  double DisRate = 0;
  double Discount = 0;
  std::string Color;
  std::string Strength;
  std::string Sizes;
  std::string ProducerCode;
  std::string updatetime;
};
