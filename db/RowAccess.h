#pragma once
// The statements of the row access, the same for every table: the select by
// a key and the delete by the primary key, built from the record's layout
// (the catalogue's key columns in statement order) with the record's key
// values bound beside the text. A text value goes in whole (never trimmed);
// an empty one matches "" and " " alike. A double key part is rounded as
// "%20.10f" writes it by the select, the save and the delete alike, so that a
// saved row is found and deleted by the value it was saved with.
#include <cstdint>
#include <string>
#include <vector>

#include "db/AccountSetStore.h"
#include "records/RecordPattern.h"

// The columns of one of the table's keys in statement order; empty when the
// table has no key of that kind.
std::vector<const RecordColumn*> KeyColumns(const RecordLayout& layout, RowKey key);

// Whether a find of several (CAccountSetStore::FindRows) is to run: its table
// has the key, and each earlier find that its key takes a value of found its
// row, whose values its record then takes.
bool TakeKeysFrom(std::span<RowFind> finds, RowFind& find);
// The text column of a record of the layout.
std::string& TextColumn(CMsgHeader& record, const RecordLayout& layout, std::string_view name);

// Sets holding[place] for the place of the list of tables that each row of
// the statement gives in its column nn (CAccountSetStore::TablesHoldingRows);
// CDbError for a place beyond the list.
void MarkTablesHoldingRows(CAccountSetStore& store, const CBoundSql& statement, std::vector<bool>& holding);

// "select * from " + table + " where " + the parts "COL = ?" joined by
// " and ": the column names with their own capitals on a file, in capitals on
// an ODBC source; the table's name with its own capitals on both.
CBoundSql BuildKeySelect(const CMsgHeader& record, const RecordLayout& layout, RowKey key, bool odbc);

// What the text of a key select depends on besides the store's kind: the
// table, the key and which of the key's parts are empty texts (bit i for
// part i), written into the text as a match of "" and " " and not bound.
struct KeySelectShape {
  const TableEntry* table;
  RowKey key;
  uint32_t emptyTextParts;
  bool operator==(const KeySelectShape&) const = default;
};

// The shape of the record's key select and the values that BuildKeySelect
// binds to it, in the same order.
struct KeySelectValues {
  KeySelectShape shape;
  std::vector<CDbValue> values;
};
KeySelectValues KeySelectValuesOf(const CMsgHeader& record, const RecordLayout& layout, RowKey key);

// "delete  from " + table + " where " + per primary-key column " COL = ?"
// (text) or " COL =  ?" (number), later parts opening with " and  ", the
// column names in capitals.
CBoundSql BuildKeyDelete(const CMsgHeader& record, const RecordLayout& layout);

// The record's "updatetime" column, which every table ends with.
std::string& UpdateTimeOf(CMsgHeader& record, const RecordLayout& layout);
