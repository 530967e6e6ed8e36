#pragma once
// Values between SQLite statements and the layers' CDbValue, shared by the
// DAO layer and the prepared reads beside it.
#include "platform/DbTypes.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sqlite_value {
// The column of the current row: NULL, a whole number (clamped to 32 bits),
// a double, or the bytes of a text or blob.
CDbValue ColumnValue(sqlite3_stmt* statement, int column);
// How a bound text is held: copied by SQLite, or read from the value itself,
// which then must stay unchanged until the statement's bindings are cleared.
enum class TextBinding { Copied, InPlace };
// Binds a value to the marker numbered index (from 1); raises CDbError when
// SQLite refuses it.
void BindValue(sqlite3* db, sqlite3_stmt* statement, int index, const CDbValue& value,
               TextBinding text = TextBinding::Copied);
}  // namespace sqlite_value
