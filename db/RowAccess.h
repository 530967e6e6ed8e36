#pragma once
// The statements of the row access, the same for every table: the select by
// a key and the delete by the primary key, built from the record's layout
// (the catalogue's key columns in statement order) and the record's values.
//
// A key part is the column name, " = " and the value: a text between single
// quotes with every quote inside doubled (never trimmed: an empty value gives
// two adjacent quotes), a whole number "%d", a double "%20.10f", both
// unquoted. The select, its save and the delete write a double key part
// alike, so that a saved row is found and deleted by the value it was saved
// with.
#include <string>
#include <vector>

#include "msg/AccountSetDb.h"
#include "records/RecordPattern.h"

// The columns of one of the table's keys in statement order; empty when the
// table has no key of that kind.
std::vector<const RecordColumn*> KeyColumns(const RecordLayout& layout, RowKey key);

// "select * from " + table + " where " + the parts joined by " and ": the
// column names with their own capitals on a file, in capitals on an ODBC
// source; the table's name with its own capitals on both.
std::string BuildKeySelect(const CMsgHeader& record, const RecordLayout& layout, RowKey key, bool odbc);

// "delete  from " + table + " where " + per primary-key column " COL = 'v'"
// (text) or " COL =  v" (number), later parts opening with " and  ", the
// column names in capitals.
std::string BuildKeyDelete(const CMsgHeader& record, const RecordLayout& layout);

// The record's "updatetime" column, which every table ends with.
std::string& UpdateTimeOf(CMsgHeader& record, const RecordLayout& layout);
