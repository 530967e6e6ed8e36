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
//
// What keeps a data source near a file's pace: the command reads the
// month's issues and receipts (summed per warehouse and item), the stock,
// last month's rows and the keys of this month's stored rows in a few
// selections before its first save, keeping only their keys and figures,
// then writes the month rows a part at a time. A find of a month row that
// no row stored before the command and no save of it may meet (by the
// key's loose form, LooseForm) is not asked, on any store; where a key
// selects only rows of its very bytes (PostgreSQL comparing texts byte for
// byte, KeysMatchOnlyTheirBytes), neither is one whose loose form no row
// stored before the command has, where the command saved one other form of
// the key only and neither that form nor the key has an empty code (an issue
// line that names its item with a trailing blank meets no row of the item
// without it). Last
// month's closing figures come from last month's rows read before the
// first save, without a find, where last month is not this month and the
// only row of the key's loose form holds the key's very codes, none empty.
// On PostgreSQL alone a part, before its saves, reads ahead (db/ReadAhead.h)
// in a few selections, by table and shape of key (which of its codes are
// empty): this month's rows that the finds of its issues and receipts may
// meet stored, and those of every key of theirs with an empty code (whose
// find selects '' and ' ' alike, and so may meet the part's own saves);
// last month's rows of its stock that the rows read before do not tell
// (and, where last month is this month, those of every key with an empty
// code); and the items' properties where costs are specified. The finds of
// the part's own saved rows by keys without an empty code are answered by
// its waiting saves (db/OdbcRowWrites.h) while those wait under one key
// shape: a save of a month row of another shape (a key with an empty code)
// first sends what waits, and a later find of a row saved before it that was
// not read ahead goes to the server; a find by a key with an empty code is
// answered by the read-ahead. Where the command runs inside a request's
// write batch, a part's own batch is nested and its end sends nothing, so
// each part first sends what the part before left waiting.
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
