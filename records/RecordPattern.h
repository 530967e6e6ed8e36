#pragma once
// The shape that every table record shares, written once. A record class
// C<Table>Rec derives from CRecord<C<Table>Rec> (itself a CMsgHeader), holds
// one member per column named as the column, and binds its members to the
// table's catalogue columns in its Layout(). Every operation below walks that
// layout: the catalogue gives each column's type, width, key place and
// departures, the binding gives the member. tools/gen_catalog.py writes the
// classes, their members and their binding lists from records/tables.json, so
// a new table needs its entry in the list and no code of its own.
//
// The forms (every column in column order):
// - record body: value + 0x08 per column; a text of "" or " " as nothing,
//   whole numbers and flags "%d", doubles "%0.8f" with exactly zero as "0";
// - column map: "," + NAME + "-" + "%03d" position + "," per result column;
// - insert: "INSERT INTO T VALUES ( v, ... )" with texts quoted (quotes
//   doubled, an empty text as ' '), numbers unquoted, doubles "%20.10f";
// - update: "UPDATE T SET T.NAME = v, ... WHERE  T.KEY = 'k' and ...", key
//   texts quoted as they are (an empty key gives '').
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "msg/MsgHeader.h"
#include "platform/DbTypes.h"
#include "records/Catalog.h"
#include "records/RecordFlags.h"

// A record member seen from the header base, so that one implementation
// serves every record class: text, 32-bit whole number, double, one-byte flag.
using RecordMember =
    std::variant<std::string CMsgHeader::*, int32_t CMsgHeader::*, double CMsgHeader::*, unsigned char CMsgHeader::*>;

// One entry of a record class's binding list: a member and the name of the
// catalogue column that it holds.
struct ColumnBinding {
  template <class Rec, class Value>
  ColumnBinding(Value Rec::*memberOfRec, const char* columnName)
      : member(static_cast<Value CMsgHeader::*>(memberOfRec)), name(columnName) {}

  RecordMember member;
  const char* name;
};

struct RecordColumn {
  const TableColumn* column;  // name, type, width, key place, departures
  RecordMember member;
  std::string mapKey;           // ",NAME-"
  std::string qualifiedMapKey;  // ",TABLE.NAME-", taken by LoadDao when the plain key is missing
  std::string assignment;       // ".NAME = ", after the table name in the statements
};

// A record class's columns: its catalogue entry joined with its binding list.
// The binding must name the catalogue's columns in their order, each with a
// member of the column's type, and only a text can be emptied by a load;
// anything else is a fault of the program and raises std::logic_error when
// the layout is first built.
class RecordLayout {
 public:
  RecordLayout(std::string_view tableName, std::initializer_list<ColumnBinding> bindings)
      : RecordLayout(tableName, std::span<const ColumnBinding>(bindings.begin(), bindings.size())) {}
  RecordLayout(std::string_view tableName, std::span<const ColumnBinding> bindings);
  // The binding joined with the given entry, which must outlive the layout.
  RecordLayout(const TableEntry& table, std::span<const ColumnBinding> bindings);

  const TableEntry& Table() const { return *m_pTable; }
  const std::vector<RecordColumn>& Columns() const { return m_columns; }
  const std::vector<const RecordColumn*>& Key() const { return m_key; }
  // The column of that name (exact bytes), or nullptr when the table has none.
  const RecordColumn* FindColumn(std::string_view name) const;
  // The same for a column that the caller's code relies on: a missing one is
  // a fault of the program and raises std::logic_error.
  const RecordColumn& ColumnNamed(std::string_view name) const;

 private:
  const TableEntry* m_pTable;
  std::vector<RecordColumn> m_columns;
  std::vector<const RecordColumn*> m_key;  // in key order
};

// The operations on any record, given its layout. The record classes reach
// them through CRecord; the layout must be the record's own.
namespace record_ops {
// The member of a column, of the type that the layout has checked it to be.
template <class Value, class Record>
auto& MemberOf(Record& record, const RecordColumn& c) {
  return record.*std::get<Value CMsgHeader::*>(c.member);
}
template <class Record>
auto& TextOf(Record& record, const RecordColumn& c) {
  return MemberOf<std::string>(record, c);
}
template <class Record>
auto& LongOf(Record& record, const RecordColumn& c) {
  return MemberOf<int32_t>(record, c);
}
template <class Record>
auto& DoubleOf(Record& record, const RecordColumn& c) {
  return MemberOf<double>(record, c);
}
template <class Record>
auto& FlagOf(Record& record, const RecordColumn& c) {
  return MemberOf<unsigned char>(record, c);
}

int CheckLengths(const CMsgHeader& record, const RecordLayout& layout);
int Pack(const CMsgHeader& record, const RecordLayout& layout, CMsgPacket& packet);
int Unpack(CMsgHeader& record, const RecordLayout& layout, const CMsgPacket& packet);
int PackText(const CMsgHeader& record, const RecordLayout& layout, std::string& text);
int LoadValues(CMsgHeader& record, const RecordLayout& layout, std::string_view columnMap,
               std::span<const std::string> rowTexts);
// One column from the text of its value (a number parsed as the loads parse it).
void LoadText(CMsgHeader& record, const RecordColumn& c, const std::string& value);
std::string BuildInsertSql(const CMsgHeader& record, const RecordLayout& layout, std::string_view table);
std::string BuildUpdateSql(const CMsgHeader& record, const RecordLayout& layout, std::string_view table);
// The same statements with a marker "?" for each value and the values bound
// beside the text; an empty key text matches the stored "" and " " alike.
// The insert names its columns ("INSERT INTO T (A, B, ...) VALUES ( ?, ...
// )"): a table created by another tool may hold them in another order.
CBoundSql BindInsertSql(const CMsgHeader& record, const RecordLayout& layout, std::string_view table);
CBoundSql BindUpdateSql(const CMsgHeader& record, const RecordLayout& layout, std::string_view table);

// The value of a column in a statement: an empty text as one blank, but as
// it is in a key condition; a flag as 0 or 1; a double rounded to the ten
// decimals that "%20.10f" writes, so that a row is found by the value it was
// saved with whether the value is written in or bound.
CDbValue StatementValue(const CMsgHeader& record, const RecordColumn& c, bool keyCondition);
// The same value added at the end of values, built in its place: the saves
// of many rows build one per column of every row.
void AddStatementValue(std::vector<CDbValue>& values, const CMsgHeader& record, const RecordColumn& c,
                       bool keyCondition);
// Appends a value to a statement: with bound, a marker "?" and the value
// into bound; without, the value written in (a text quoted, quotes doubled).
void AppendStatementValue(std::string& sql, std::vector<CDbValue>* bound, CDbValue value);
// Appends "target" + equals + value; a bound empty text instead matches ""
// and " " (a save through ODBC stores an empty text as one blank).
void AppendKeyCondition(std::string& sql, std::vector<CDbValue>* bound, std::string_view target,
                        std::string_view equals, CDbValue value);
inline constexpr std::string_view kEmptyTextMatch = " IN ('', ' ')";

// The position that a column map gives for a key, or -1 when the key is absent.
int FindInColumnMap(std::string_view columnMap, std::string_view key);

inline CDbValue KeyValue(const std::string& text) { return CDbValue::Text(text); }
inline CDbValue KeyValue(const char* text) { return CDbValue::Text(text); }
inline CDbValue KeyValue(int32_t number) { return CDbValue::Long(number); }
inline CDbValue KeyValue(double number) { return CDbValue::Double(number); }
}  // namespace record_ops

// Appends "column = ?" with the text bound, or the match of "" and " " for an
// empty text, to a statement whose values are bound.
void AppendTextEquals(CBoundSql& sql, std::string_view column, const std::string& value);

template <class Rec>
class CRecord : public CMsgHeader {
 public:
  // False for the tables that records/tables.json gives "seek_key": false:
  // the class offers no seek by key (db/RecordIo.h).
  static constexpr bool kHasSeekKey = kRecordHasSeekKey<Rec>;

  // 1 when every text column with a width fits it (a text of exactly its
  // width passes), else 0 at the first that does not.
  int CheckLengths() const { return record_ops::CheckLengths(*this, Rec::Layout()); }
  // The header into the packet, the record body into its socketmsg.
  int Pack(CMsgPacket& packet) const { return record_ops::Pack(*this, Rec::Layout(), packet); }
  // The packet's header into the record, then the columns from its body.
  int Unpack(const CMsgPacket& packet) { return record_ops::Unpack(*this, Rec::Layout(), packet); }
  // The message text of the packed record: header fields, "\n", body.
  int PackText(std::string& text) const { return record_ops::PackText(*this, Rec::Layout(), text); }

  // The columns that the column map names, from the row's texts; a column
  // the map lacks keeps its value.
  int LoadValues(std::string_view columnMap, std::span<const std::string> rowTexts) {
    return record_ops::LoadValues(*this, Rec::Layout(), columnMap, rowTexts);
  }

  // Statements for an ODBC account set; the table name is written as given.
  std::string BuildInsertSql(std::string_view table) const {
    return record_ops::BuildInsertSql(*this, Rec::Layout(), table);
  }
  std::string BuildUpdateSql(std::string_view table) const {
    return record_ops::BuildUpdateSql(*this, Rec::Layout(), table);
  }
};
