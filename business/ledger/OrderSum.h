#pragma once
// The "sum" command: the total of SaleOrders.OrigDiscount over the lines
// whose key column holds the key value (the discount of one order, with
// SOCode as the key column), for the client to show. Any other table or
// summed column totals 0. Table and column names come from the client and
// become SQL text, so only plain names (letters, digits, "_") are accepted;
// with any other name, or a name the database does not know, no total is
// read and the answer is 0.
#include <string>

#include "db/AccountSetDb.h"

struct CSumRequest {
  std::string table;
  std::string summedColumn;
  std::string keyColumn;
  std::string keyValue;
};

double SumOrderColumn(CAccountSetDb& set, const CSumRequest& request);

// The total as the reply carries it: "%.4f".
std::string FormatSum(double total);
