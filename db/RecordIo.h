#pragma once
// The records' side that touches a database: loading a record from the
// current row of a recordset, writing it into the row being added or edited,
// and seeking a table recordset by the record's key. One implementation for
// every table, walking the record's layout (records/RecordPattern.h).
#include <span>
#include <string>
#include <vector>

#include "platform/Dao.h"
#include "platform/Odbc.h"
#include "records/RecordPattern.h"

namespace record_io {
// Loads from the current DAO row: each column by its own name, else by
// "TABLE.NAME" (a query over two tables names the columns they share so); a
// column the row lacks keeps its value, but for a text that the table list
// marks as emptied when missing.
int LoadDao(CMsgHeader& record, const RecordLayout& layout, CDaoRecordset& recordset);
// Per layout column, the result column that holds it, or -1: by its plain
// name, else (with qualified) by "TABLE.NAME", as the loads look them up.
std::vector<int> LayoutPositions(const RecordLayout& layout, const std::vector<std::string>& names, bool qualified);
// The positions of a DAO result's columns, as LoadDao finds them.
std::vector<int> DaoLayoutPositions(const RecordLayout& layout, CDaoRecordset& recordset);
// LoadDao with the positions that DaoLayoutPositions found for this result.
int LoadDaoAt(CMsgHeader& record, const RecordLayout& layout, CDaoRecordset& recordset,
              const std::vector<int>& positions);
// Loads from the current ODBC row by the plain column names only.
int LoadOdbc(CMsgHeader& record, const RecordLayout& layout, CRecordset& recordset);
// The positions of an ODBC result's columns, as LoadOdbc finds them (by the
// plain names only; a column past the texts that a row load reads is missing).
std::vector<int> OdbcLayoutPositions(const RecordLayout& layout, CRecordset& recordset);
// The same for a result whose columns have these names.
std::vector<int> OdbcLayoutPositions(const RecordLayout& layout, const std::vector<std::string>& names);
// Each layout column whose position is a row text, from that text.
void LoadTextsAt(CMsgHeader& record, const RecordLayout& layout, const std::vector<int>& positions,
                 std::span<const std::string> rowTexts);
// The double that a save writes for a double column: a key part rounded to
// ten decimals, as every find and delete binds it (so that a key with more
// decimals is the same row to all three on every store), any other column
// as it is.
double StoredDouble(const CMsgHeader& record, const RecordColumn& c);
// A column's value as it stands in the record, for a seek, a bound key or a
// copy of the record: exact, so that a double finds the row that was written
// with it, and a flag is the whole number that it holds.
CDbValue ExactValue(const CMsgHeader& record, const RecordColumn& c);
// The column of the record set back to a value that ExactValue gave (its
// text moved out of value).
void SetExactValue(CMsgHeader& record, const RecordColumn& c, CDbValue& value);
// The value that a save writes for the column.
CDbValue StoredValue(const CMsgHeader& record, const RecordColumn& c);
// The same into value, whose text keeps its storage for the next value: a
// statement that writes row after row fills the same values.
void PutStoredValue(CDbValue& value, const CMsgHeader& record, const RecordColumn& c);
// Every column (withKey) or every non-key column into the row being written,
// by the column names with their own capitals.
int PutFields(const CMsgHeader& record, const RecordLayout& layout, CDaoRecordset& recordset, bool withKey);
// Per layout column, the field of the recordset that PutFields writes it
// into; CDbError where the recordset lacks one of them.
std::vector<int> DaoWritePositions(const RecordLayout& layout, const CDaoRecordset& recordset);
// The error of a save that finds no column for a column of its layout.
CDbError MissingColumnError(const RecordLayout& layout, const TableColumn& column);
// PutFields by the positions that DaoWritePositions found for the recordset.
int PutFieldsAt(const CMsgHeader& record, const RecordLayout& layout, CDaoRecordset& recordset, bool withKey,
                const std::vector<int>& positions);
// Seeks "=" with the key values in key order on a table recordset whose
// current index is the key; 1 and on the row when found, else 0.
int SeekKey(const RecordLayout& layout, CDaoRecordset& recordset, const std::vector<CDbValue>& keyValues);
}  // namespace record_io

// The positions of one result's columns for the layout that its rows are
// loaded into, found at the first load and kept while the layout stays the
// same: a walk over many rows looks each column up once, not once a row.
class CLayoutPositions {
 public:
  template <class Find>
  const std::vector<int>& For(const RecordLayout& layout, const Find& find) {
    if (&layout != m_pLayout) {
      m_positions = find();
      m_pLayout = &layout;
    }
    return m_positions;
  }
  void Forget() { m_pLayout = nullptr; }

 private:
  const RecordLayout* m_pLayout = nullptr;
  std::vector<int> m_positions;
};

// The same for a record of a given class, by its own layout.
template <class Rec>
int LoadDao(Rec& record, CDaoRecordset& recordset) {
  return record_io::LoadDao(record, Rec::Layout(), recordset);
}
template <class Rec>
int Load(Rec& record, CDaoRecordset& recordset) {
  return LoadDao(record, recordset);
}
template <class Rec>
int LoadOdbc(Rec& record, CRecordset& recordset) {
  return record_io::LoadOdbc(record, Rec::Layout(), recordset);
}
// Every column, after AddNew.
template <class Rec>
int PutFields(const Rec& record, CDaoRecordset& recordset) {
  return record_io::PutFields(record, Rec::Layout(), recordset, true);
}
// Every non-key column, after Edit.
template <class Rec>
int PutNonKeyFields(const Rec& record, CDaoRecordset& recordset) {
  return record_io::PutFields(record, Rec::Layout(), recordset, false);
}
// Seeks the record class's key: the parts as texts, whole numbers (int32_t)
// or doubles, in key order. Only for the tables with a seek key.
template <class Rec, class... KeyParts>
requires(Rec::kHasSeekKey) int SeekKey(CDaoRecordset& recordset, const KeyParts&... keyParts) {
  return record_io::SeekKey(Rec::Layout(), recordset, {record_ops::KeyValue(keyParts)...});
}
