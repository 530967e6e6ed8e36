/*
 * Moves values between a record's fields and database rows, with a RecordLayout saying which
 * columns there are and of what type. Loading first maps the layout's columns to row positions,
 * then copies field by field; the position lists run parallel to layout.Columns(), so a list is
 * only good for the layout it was built from. Callers that handle many rows of one shape can build
 * the list once and use the ...At functions. Writing goes through PutStoredValue, which decides
 * the form in which a field is stored, while ExactValue and SetExactValue carry a field's value
 * unrounded.
 */
#include "db/RecordIo.h"

#include <stdexcept>
#include <string>

#include "db/FieldAccess.h"
#include "msg/TextHelpers.h"

namespace record_io {

using record_ops::DoubleOf;
using record_ops::FlagOf;
using record_ops::LongOf;
using record_ops::TextOf;

// Gives one entry per layout column, in layout order, with -1 for a column that names lacks. The
// plain name is looked up first and the table-qualified one only when that fails and qualified is
// set.
std::vector<int> LayoutPositions(const RecordLayout& layout, const std::vector<std::string>& names, bool qualified) {
  const std::string map = BuildColumnMap(names);
  std::vector<int> positions;
  positions.reserve(layout.Columns().size());
  for (const RecordColumn& c : layout.Columns()) {
    int position = record_ops::FindInColumnMap(map, c.mapKey);
    if (position < 0 && qualified) position = record_ops::FindInColumnMap(map, c.qualifiedMapKey);
    positions.push_back(position);
  }
  return positions;
}

// A field that carries its table's name ("RECORDINS.QTY", as a query over two
// tables names the columns they share) counts only for this table.
std::vector<int> DaoLayoutPositions(const RecordLayout& layout, CDaoRecordset& recordset) {
  std::vector<std::string> names;
  for (int i = 0; i < recordset.GetFieldCount(); ++i) names.push_back(recordset.GetFieldName(i));
  return LayoutPositions(layout, names, true);
}

int LoadDao(CMsgHeader& record, const RecordLayout& layout, CDaoRecordset& recordset) {
  return LoadDaoAt(record, layout, recordset, DaoLayoutPositions(layout, recordset));
}

// Expects at least as many positions as the layout has columns, since they are indexed unchecked.
// A column at -1 leaves its field as it was, so a reused record keeps the old value there, except
// for columns flagged emptiedByDaoLoadWhenMissing, whose text is cleared.
int LoadDaoAt(CMsgHeader& record, const RecordLayout& layout, CDaoRecordset& recordset,
              const std::vector<int>& positions) {
  const std::vector<RecordColumn>& columns = layout.Columns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const RecordColumn& c = columns[i];
    const int position = positions[i];
    if (position < 0) {
      if (c.column->emptiedByDaoLoadWhenMissing) TextOf(record, c).clear();
      continue;
    }
    switch (c.column->type) {
      case ColumnType::Text: TextOf(record, c) = GetFieldString(recordset, position); break;
      case ColumnType::Long: LongOf(record, c) = GetFieldLong(recordset, position); break;
      case ColumnType::Bool: FlagOf(record, c) = GetFieldBool(recordset, position); break;
      case ColumnType::Double: DoubleOf(record, c) = GetFieldDouble(recordset, position); break;
    }
  }
  return 1;
}

int LoadOdbc(CMsgHeader& record, const RecordLayout& layout, CRecordset& recordset) {
  const std::string columnMap = BuildOdbcColumnMap(recordset);
  std::vector<std::string> rowTexts(kOdbcRowTexts);
  ReadOdbcRowStrings(recordset, rowTexts.data());
  return record_ops::LoadValues(record, layout, columnMap, rowTexts);
}

std::vector<int> OdbcLayoutPositions(const RecordLayout& layout, CRecordset& recordset) {
  std::vector<std::string> names;
  for (int i = 0; i < recordset.GetODBCFieldCount(); ++i) names.push_back(recordset.GetColumnName(i));
  return OdbcLayoutPositions(layout, names);
}

std::vector<int> OdbcLayoutPositions(const RecordLayout& layout, const std::vector<std::string>& names) {
  std::vector<int> positions = LayoutPositions(layout, names, false);
  for (int& position : positions) {
    // A row load has room for kOdbcRowTexts texts, so a column at that index or later counts as
    // missing instead of being read past the end.
    if (position >= kOdbcRowTexts) position = -1;
  }
  return positions;
}

// A column without a position, or with one beyond the texts given, keeps its field's present
// value; unlike LoadDaoAt, nothing is cleared here.
void LoadTextsAt(CMsgHeader& record, const RecordLayout& layout, const std::vector<int>& positions,
                 std::span<const std::string> rowTexts) {
  const std::vector<RecordColumn>& columns = layout.Columns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const int position = positions[i];
    if (position >= 0 && static_cast<std::size_t>(position) < rowTexts.size())
      record_ops::LoadText(record, columns[i], rowTexts[position]);
  }
}

// A flag travels as a whole number so that its byte survives: a flag of 2 comes back as 2 through
// SetExactValue, where StoredValue would reduce it to true.
CDbValue ExactValue(const CMsgHeader& record, const RecordColumn& c) {
  switch (c.column->type) {
    case ColumnType::Text: return CDbValue::Text(TextOf(record, c));
    case ColumnType::Long: return CDbValue::Long(LongOf(record, c));
    case ColumnType::Double: return CDbValue::Double(DoubleOf(record, c));
    case ColumnType::Bool: return CDbValue::Long(FlagOf(record, c));
  }
  return CDbValue::Null();
}

// Reads the member that the column's type calls for without looking at value.kind, so the value
// must have been made for a column of the same type. A text is moved out, so value.text must not
// be relied on afterwards.
void SetExactValue(CMsgHeader& record, const RecordColumn& c, CDbValue& value) {
  switch (c.column->type) {
    case ColumnType::Text: TextOf(record, c) = std::move(value.text); return;
    case ColumnType::Long: LongOf(record, c) = value.whole; return;
    case ColumnType::Double: DoubleOf(record, c) = value.real; return;
    case ColumnType::Bool: FlagOf(record, c) = static_cast<unsigned char>(value.whole); return;
  }
}

CDbValue StoredValue(const CMsgHeader& record, const RecordColumn& c) {
  CDbValue value;
  PutStoredValue(value, record, c);
  return value;
}

// Only key parts are rounded. A key compared with stored rows has to be taken from here, as the
// field itself may differ from what was written.
double StoredDouble(const CMsgHeader& record, const RecordColumn& c) {
  const double value = DoubleOf(record, c);
  return c.column->keyPart > 0 ? RoundedToFixed(value, 10) : value;
}

// Fills an existing value in place, which lets its text buffer be reused. Only kind and the member
// belonging to it are set; the other members may still hold older content, so readers must go by
// kind.
void PutStoredValue(CDbValue& value, const CMsgHeader& record, const RecordColumn& c) {
  switch (c.column->type) {
    case ColumnType::Text:
      value.kind = CDbValue::Kind::Text;
      value.text.assign(TextOf(record, c));
      return;
    case ColumnType::Long:
      value.kind = CDbValue::Kind::Long;
      value.whole = LongOf(record, c);
      return;
    case ColumnType::Bool:
      value.kind = CDbValue::Kind::Bool;
      value.flag = FlagOf(record, c) != 0;
      return;
    case ColumnType::Double:
      value.kind = CDbValue::Kind::Double;
      value.real = StoredDouble(record, c);
      return;
  }
  value = CDbValue::Null();
}

int PutFields(const CMsgHeader& record, const RecordLayout& layout, CDaoRecordset& recordset, bool withKey) {
  for (const RecordColumn& c : layout.Columns()) {
    if (!withKey && c.column->keyPart > 0) continue;
    SetNamedField(recordset, c.column->name, StoredValue(record, c));
  }
  return 1;
}

CDbError MissingColumnError(const RecordLayout& layout, const TableColumn& column) {
  return CDbError(std::string("table ") + layout.Table().name + " has no column " + column.name);
}

// Throws at the first layout column that the recordset cannot write, key columns included, so a
// list that is returned holds no negative position.
std::vector<int> DaoWritePositions(const RecordLayout& layout, const CDaoRecordset& recordset) {
  std::vector<int> positions;
  positions.reserve(layout.Columns().size());
  for (const RecordColumn& c : layout.Columns()) {
    positions.push_back(recordset.WritableFieldPosition(c.column->name));
    if (positions.back() < 0) throw MissingColumnError(layout, *c.column);
  }
  return positions;
}

int PutFieldsAt(const CMsgHeader& record, const RecordLayout& layout, CDaoRecordset& recordset, bool withKey,
                const std::vector<int>& positions) {
  const std::vector<RecordColumn>& columns = layout.Columns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if ((!withKey && columns[i].column->keyPart > 0) || positions[i] < 0) continue;
    // Writes straight into the recordset's own value for the field, with no temporary and no
    // lookup by name as in PutFields.
    PutStoredValue(recordset.FieldValueToSetAt(positions[i]), record, columns[i]);
  }
  return 1;
}

// Needs a value for every key part, in the key's order; a partial key throws before the recordset
// is touched. Finding no row is no error and gives 0.
int SeekKey(const RecordLayout& layout, CDaoRecordset& recordset, const std::vector<CDbValue>& keyValues) {
  if (keyValues.size() != layout.Key().size()) {
    throw std::invalid_argument(std::string("SeekKey on ") + layout.Table().name + ": key part count");
  }
  return recordset.Seek("=", keyValues) ? 1 : 0;
}

}  // namespace record_io
