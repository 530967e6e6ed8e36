/*
 * Converts in both directions between SQLite's storage classes and CDbValue, choosing by the
 * column's type when reading and by the value's kind when binding.
 */
#include "platform/SqliteValue.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <string>

namespace sqlite_value {

CDbValue ColumnValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return CDbValue::Null();
    case SQLITE_INTEGER: {
      sqlite3_int64 value = sqlite3_column_int64(statement, column);
      // Clamped before the cast, so 3000000000 reads as 2147483647 instead of wrapping to a
      // negative number.
      return CDbValue::Long(static_cast<int32_t>(std::clamp<sqlite3_int64>(value, INT32_MIN, INT32_MAX)));
    }
    case SQLITE_FLOAT: return CDbValue::Double(sqlite3_column_double(statement, column));
    default: {
      const void* bytes = sqlite3_column_blob(statement, column);
      int size = sqlite3_column_bytes(statement, column);
      // The explicit size keeps zero bytes inside the value; SQLite gives a null pointer for an
      // empty blob, which becomes an empty text.
      return CDbValue::Text(bytes == nullptr ? std::string() : std::string(static_cast<const char*>(bytes), size));
    }
  }
}

void BindValue(sqlite3* db, sqlite3_stmt* statement, int index, const CDbValue& value, TextBinding text) {
  int rc = SQLITE_OK;
  switch (value.kind) {
    case CDbValue::Kind::Null: rc = sqlite3_bind_null(statement, index); break;
    case CDbValue::Kind::Text:
      rc = sqlite3_bind_text(statement, index, value.text.data(), static_cast<int>(value.text.size()),
                             text == TextBinding::InPlace ? SQLITE_STATIC : SQLITE_TRANSIENT);
      break;
    case CDbValue::Kind::Long: rc = sqlite3_bind_int(statement, index, value.whole); break;
    case CDbValue::Kind::Double: rc = sqlite3_bind_double(statement, index, value.real); break;
    // Stored as an integer, so ColumnValue reads it back as a Long.
    case CDbValue::Kind::Bool: rc = sqlite3_bind_int(statement, index, value.flag ? 1 : 0); break;
  }
  // The message is the connection's latest error, so db must be the one that prepared the
  // statement.
  if (rc != SQLITE_OK) throw CDbError(std::string("value refused: ") + sqlite3_errmsg(db));
}

}  // namespace sqlite_value
