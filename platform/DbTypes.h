#pragma once
// Values, errors and table shapes shared by the two database layers that
// stand in for the desktop platform's DAO (Jet files, here SQLite) and ODBC
// classes.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// How long a statement waits for a lock that another connection holds
// before it fails as any database error does: a set file's lock, and a lock
// on a data source's tables and rows, so that a lock held elsewhere holds
// the serving thread, and with it every client, for no longer than that.
inline constexpr int kLockWaitMilliseconds = 5000;

// The one error type that both layers raise when the database refuses
// something (a statement, an open, a field name).
class CDbError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A field value as the layers hand it over: NULL, text, 32-bit whole number,
// double or flag. Readers that expect another type read NULL as ""/0/false.
struct CDbValue {
  enum class Kind { Null, Text, Long, Double, Bool };
  Kind kind = Kind::Null;
  std::string text;
  int32_t whole = 0;
  double real = 0.0;
  bool flag = false;

  static CDbValue Null() { return {}; }
  static CDbValue Text(std::string value) {
    CDbValue v;
    v.kind = Kind::Text;
    v.text = std::move(value);
    return v;
  }
  static CDbValue Long(int32_t value) {
    CDbValue v;
    v.kind = Kind::Long;
    v.whole = value;
    return v;
  }
  static CDbValue Double(double value) {
    CDbValue v;
    v.kind = Kind::Double;
    v.real = value;
    return v;
  }
  static CDbValue Bool(bool value) {
    CDbValue v;
    v.kind = Kind::Bool;
    v.flag = value;
    return v;
  }
  bool IsNull() const { return kind == Kind::Null; }
};

// What one value of a result takes while the result is held whole: the value
// and its text's storage (at least the room that every text has inside it).
// A client's query counts the rows that it reads by it on every layer, so that
// one bound on those bytes fails the same query everywhere.
inline std::size_t HeldValueBytes(const std::string& text) {
  const std::size_t inner = std::string().capacity();
  return sizeof(CDbValue) + (text.size() > inner ? text.size() : inner);
}

// A statement that the program builds, with its values beside the text: each
// "?" of the text takes the next value in order. Values never become SQL text,
// so no value can change what the statement does.
struct CBoundSql {
  std::string text;
  std::vector<CDbValue> values;
};

// The shape of one table, from which the schema is generated: columns in
// table order, the primary key and the second keys (column names in key order).
enum class ColumnType { Text, Long, Double, Bool };

struct ColumnDesc {
  const char* name;
  ColumnType type;
  int width;  // bytes of GBK text; 0 for numbers and for long texts without a width
};

struct TableSchema {
  const char* name;
  std::vector<ColumnDesc> columns;
  std::vector<const char*> primaryKey;
  std::vector<std::vector<const char*>> secondKeys;
  // How full inserts leave the table's pages on PostgreSQL, in percent.
  int fillPercent = 100;
};
