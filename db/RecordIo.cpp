#include "db/RecordIo.h"

#include <stdexcept>
#include <string>

#include "db/FieldAccess.h"

namespace record_io {

using record_ops::DoubleOf;
using record_ops::FlagOf;
using record_ops::LongOf;
using record_ops::TextOf;

int LoadDao(CMsgHeader& record, const RecordLayout& layout, CDaoRecordset& recordset) {
  const std::string columnMap = BuildDaoColumnMap(recordset);
  for (const RecordColumn& c : layout.Columns()) {
    // A field that carries its table's name ("RECORDINS.QTY", as a query over
    // two tables names the columns they share) counts only for this table.
    int position = record_ops::FindInColumnMap(columnMap, c.mapKey);
    if (position < 0) position = record_ops::FindInColumnMap(columnMap, c.qualifiedMapKey);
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

CDbValue StoredValue(const CMsgHeader& record, const RecordColumn& c) {
  switch (c.column->type) {
    case ColumnType::Text: return CDbValue::Text(TextOf(record, c));
    case ColumnType::Long: return CDbValue::Long(LongOf(record, c));
    case ColumnType::Bool: return CDbValue::Bool(FlagOf(record, c) != 0);
    case ColumnType::Double: return CDbValue::Double(DoubleOf(record, c));
  }
  return CDbValue::Null();
}

int PutFields(const CMsgHeader& record, const RecordLayout& layout, CDaoRecordset& recordset, bool withKey) {
  for (const RecordColumn& c : layout.Columns()) {
    if (!withKey && c.column->keyPart > 0) continue;
    SetFieldValueIfPresent(recordset, c.column->name, StoredValue(record, c));
  }
  return 1;
}

int SeekKey(const RecordLayout& layout, CDaoRecordset& recordset, const std::vector<CDbValue>& keyValues) {
  if (keyValues.size() != layout.Key().size()) {
    throw std::invalid_argument(std::string("SeekKey on ") + layout.Table().name + ": key part count");
  }
  return recordset.Seek("=", keyValues) ? 1 : 0;
}

}  // namespace record_io
