#pragma once
// The month-end stock of an account set: one CurrentStockMonth row per
// warehouse and item for month M, holding the opening stock (last month P's
// closing figures), the month's receipts and issues (vouchers dated after
// P's end and before M's end, of every company: a month's end is its text
// followed by "32", dates comparing as text) and the closing stock (the
// current stock of company "001", valued at its own average cost, or at the
// item's reference cost when the cost setting is the specified cost). Then
// the month is marked done in GlobalConfig. Runs the same on a database file
// and on a data source. Database errors reach the caller.
#include <cstddef>
#include <string>

#include "db/AccountSetDb.h"

struct CStockMonth {
  std::string previousMonth;
  std::string month;
};

// The month rows are written a part at a time, some mostPartRows month
// rows a part (the default keeps what a part's saves hold waiting within
// some 67 megabytes); the parts give the rows that one part would.
void WriteMonthEndStock(CAccountSetDb& set, const CStockMonth& months);
void WriteMonthEndStock(CAccountSetDb& set, const CStockMonth& months, std::size_t mostPartRows);
