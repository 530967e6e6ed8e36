/*
 * Ties record classes to their catalogue entries and carries their values between record members,
 * packet bodies, result rows and SQL statements. A RecordLayout is built first and checks each
 * member against its column; the record_ops functions then walk its columns in table order.
 * Position alone ties a body field, or a value of an INSERT without column names, to its column,
 * so that order must stay the same on both sides. Values for SQL go through FillStatementValue and
 * are then written as literals or bound to question marks.
 */
#include "records/RecordPattern.h"

#include <stdexcept>

#include "msg/TextHelpers.h"
#include "platform/Gbk.h"
#include "platform/SqlText.h"

namespace {

using record_ops::DoubleOf;
using record_ops::FlagOf;
using record_ops::LongOf;
using record_ops::TextOf;

// The index of the member's alternative picks the type, so kTypes has to follow the order of the
// alternatives in RecordMember. A new alternative needs an entry here, or the read goes past the
// array.
ColumnType TypeOfMember(const RecordMember& member) {
  static constexpr ColumnType kTypes[] = {ColumnType::Text, ColumnType::Long, ColumnType::Double, ColumnType::Bool};
  return kTypes[member.index()];
}

void AppendBodyField(std::string& body, const CMsgHeader& record, const RecordColumn& c) {
  switch (c.column->type) {
    case ColumnType::Text: {
      const std::string& text = TextOf(record, c);
      // A text of exactly one space is the stored form of an empty text (see FillStatementValue),
      // so it goes out as an empty field. Two spaces go out unchanged.
      if (text != " ") body += text;
      break;
    }
    case ColumnType::Long: body += FormatInt(LongOf(record, c)); break;
    case ColumnType::Bool: body += FlagOf(record, c) ? '1' : '0'; break;
    case ColumnType::Double: {
      double value = DoubleOf(record, c);
      if (value == 0.0) body += '0';  // minus zero as well
      else body += FormatFixed(value, 8);
      break;
    }
  }
  body.push_back(kFieldEnd);
}

const TableEntry& CatalogEntryOf(std::string_view tableName) {
  const TableEntry* table = FindTableByName(tableName);
  if (table == nullptr) throw std::logic_error("record of an unknown table " + std::string(tableName));
  return *table;
}

}  // namespace

RecordLayout::RecordLayout(std::string_view tableName, std::span<const ColumnBinding> bindings)
    : RecordLayout(CatalogEntryOf(tableName), bindings) {}

RecordLayout::RecordLayout(const TableEntry& table, std::span<const ColumnBinding> bindings) : m_pTable(&table) {
  const std::string name(table.name);
  // Tested before the loop, which moves through columns and bindings together and does not look
  // for the end of the bindings.
  if (bindings.size() != m_pTable->columns.size()) throw std::logic_error("record " + name + ": column count");
  const std::string qualifier = "," + gbk::UpperAscii(m_pTable->name) + ".";
  auto binding = bindings.begin();
  for (const TableColumn& column : m_pTable->columns) {
    if (std::string_view(column.name) != binding->name || TypeOfMember(binding->member) != column.type) {
      throw std::logic_error("record " + name + ": member " + binding->name + " is not column " + column.name);
    }
    if (column.emptiedByDaoLoadWhenMissing && column.type != ColumnType::Text) {
      throw std::logic_error("record " + name + ": only a text can be emptied by a load, not " + column.name);
    }
    const std::string upper = gbk::UpperAscii(column.name);
    // For a column Qty of a table Stock the texts are ",QTY-", ",STOCK.QTY-" and ".QTY = ". The
    // comma and the dash enclose the whole name, so a search for ",QTY-" does not stop at
    // ",QTY2-".
    m_columns.push_back({&column, binding->member, "," + upper + "-", qualifier + upper + "-", "." + upper + " = "});
    ++binding;
  }
  // Runs after the last push_back, because m_key keeps addresses of elements that a growing
  // m_columns could move. The offset in the catalogue's columns serves for m_columns too, as both
  // have the same order.
  for (const TableColumn* keyColumn : m_pTable->PrimaryKey()) {
    m_key.push_back(&m_columns[keyColumn - m_pTable->columns.data()]);
  }
}

const RecordColumn* RecordLayout::FindColumn(std::string_view name) const {
  for (const RecordColumn& c : m_columns) {
    if (name == c.column->name) return &c;
  }
  return nullptr;
}

const RecordColumn& RecordLayout::ColumnNamed(std::string_view name) const {
  if (const RecordColumn* c = FindColumn(name)) return *c;
  throw std::logic_error(std::string("table ") + m_pTable->name + " has no column " + std::string(name));
}

namespace record_ops {

// Returns 0 at the first text that is too long, else 1. Sizes are bytes: width 4 takes two
// double-byte GBK characters and refuses a fifth byte. Width 0 switches the test off for that
// column.
int CheckLengths(const CMsgHeader& record, const RecordLayout& layout) {
  for (const RecordColumn& c : layout.Columns()) {
    if (c.column->type == ColumnType::Text && c.column->width > 0 &&
        TextOf(record, c).size() > static_cast<std::size_t>(c.column->width)) {
      return 0;
    }
  }
  return 1;
}

int Pack(const CMsgHeader& record, const RecordLayout& layout, CMsgPacket& packet) {
  // Copies only the header part of the record; the column values follow in the body.
  static_cast<CMsgHeader&>(packet) = record;
  std::string body;
  body.reserve(layout.Columns().size() * 12);
  for (const RecordColumn& c : layout.Columns()) AppendBodyField(body, record, c);
  packet.socketmsg = std::move(body);
  return 1;
}

int Unpack(CMsgHeader& record, const RecordLayout& layout, const CMsgPacket& packet) {
  record = static_cast<const CMsgHeader&>(packet);
  // A body with fewer fields leaves the remaining columns empty or 0; fields
  // past the last column are ignored.
  std::string_view rest = packet.socketmsg;
  for (const RecordColumn& c : layout.Columns()) {
    // Each column cuts one token off the front of rest, so the columns must be read in the order
    // in which Pack wrote them.
    const std::string_view token = CutToken(rest, std::string_view(&kFieldEnd, 1));
    switch (c.column->type) {
      case ColumnType::Text: TextOf(record, c).assign(token); break;
      case ColumnType::Long: LongOf(record, c) = ParseLeadingInt(token); break;
      case ColumnType::Bool: FlagOf(record, c) = ParseLeadingInt(token) != 0; break;
      case ColumnType::Double: DoubleOf(record, c) = ParseDouble(token); break;
    }
  }
  return 1;
}

int PackText(const CMsgHeader& record, const RecordLayout& layout, std::string& text) {
  CMsgPacket packet;
  Pack(record, layout, packet);
  return packet.ToText(text);
}

// Returns the column's position, or -1 when the key is absent. In ",NAME-006,QTY-007" the key
// ",QTY-" leaves the digits "007", hence 7.
int FindInColumnMap(std::string_view columnMap, std::string_view key) {
  std::size_t at = columnMap.find(key);
  if (at == std::string_view::npos) return -1;
  // The map writes positions with "%03d"; reading up to the next "," gives the
  // same below 1000 and the right column beyond it.
  std::string_view digits = columnMap.substr(at + key.size());
  // After the last entry no comma follows; find then gives npos and substr takes all that is left.
  return ParseInt(digits.substr(0, digits.find(',')));
}

int LoadValues(CMsgHeader& record, const RecordLayout& layout, std::string_view columnMap,
               std::span<const std::string> rowTexts) {
  for (const RecordColumn& c : layout.Columns()) {
    int position = FindInColumnMap(columnMap, c.mapKey);
    // A column that the map lacks, or whose position lies beyond the row, keeps the value the
    // record already had.
    if (position < 0 || static_cast<std::size_t>(position) >= rowTexts.size()) continue;
    LoadText(record, c, rowTexts[position]);
  }
  return 1;
}

void LoadText(CMsgHeader& record, const RecordColumn& c, const std::string& value) {
  switch (c.column->type) {
    case ColumnType::Text: TextOf(record, c) = value; break;
    case ColumnType::Long: LongOf(record, c) = ParseInt(value); break;
    // Any number other than 0 counts as true, not only 1.
    case ColumnType::Bool: FlagOf(record, c) = ParseInt(value) != 0; break;
    case ColumnType::Double: DoubleOf(record, c) = ParseDouble(value); break;
  }
}

namespace {

void FillStatementValue(CDbValue& value, const CMsgHeader& record, const RecordColumn& c, bool keyCondition) {
  switch (c.column->type) {
    case ColumnType::Text: {
      const std::string& text = TextOf(record, c);
      value.kind = CDbValue::Kind::Text;
      // An empty text is saved as one space. In a key condition it stays empty, so that
      // AppendKeyCondition can recognise it and choose the matching form.
      if (text.empty() && !keyCondition) value.text = " ";
      else value.text = text;
      return;
    }
    case ColumnType::Long:
      value.kind = CDbValue::Kind::Long;
      value.whole = LongOf(record, c);
      return;
    case ColumnType::Bool:
      value.kind = CDbValue::Kind::Long;
      // Flags travel as the whole numbers 1 and 0, so Kind::Bool does not come from a record.
      value.whole = FlagOf(record, c) ? 1 : 0;
      return;
    case ColumnType::Double:
      value.kind = CDbValue::Kind::Double;
      // Rounded to the ten places that AppendStatementValue writes for a literal, so that the
      // bound and the literal form carry the same precision.
      value.real = RoundedToFixed(DoubleOf(record, c), 10);
      return;
  }
}

}  // namespace

CDbValue StatementValue(const CMsgHeader& record, const RecordColumn& c, bool keyCondition) {
  CDbValue value;
  FillStatementValue(value, record, c, keyCondition);
  return value;
}

void AddStatementValue(std::vector<CDbValue>& values, const CMsgHeader& record, const RecordColumn& c,
                       bool keyCondition) {
  FillStatementValue(values.emplace_back(), record, c, keyCondition);
}

// With bound set, the question mark and its value are added together, which keeps the values in
// the order of the marks. With nullptr the value is written into the text as a literal.
void AppendStatementValue(std::string& sql, std::vector<CDbValue>* bound, CDbValue value) {
  if (bound != nullptr) {
    sql.push_back('?');
    bound->push_back(std::move(value));
    return;
  }
  switch (value.kind) {
    case CDbValue::Kind::Text: sql += QuotedSqlText(value.text); break;
    case CDbValue::Kind::Long: sql += FormatInt(value.whole); break;
    case CDbValue::Kind::Bool: sql += value.flag ? '1' : '0'; break;
    case CDbValue::Kind::Double: sql += FormatFixed(value.real, 10, 20); break;
    case CDbValue::Kind::Null: sql += "NULL"; break;
  }
}

void AppendKeyCondition(std::string& sql, std::vector<CDbValue>* bound, std::string_view target,
                        std::string_view equals, CDbValue value) {
  sql += target;
  // A bound empty text takes kEmptyTextMatch in place of the comparison and adds no value, so a
  // statement can have fewer bound values than key columns. The literal form compares with the
  // quoted empty text instead.
  if (bound != nullptr && value.kind == CDbValue::Kind::Text && value.text.empty()) {
    sql += kEmptyTextMatch;
    return;
  }
  sql += equals;
  AppendStatementValue(sql, bound, std::move(value));
}

}  // namespace record_ops

namespace {

// With namedColumns the statement lists the layout's columns after the
// table, so that a table whose columns stand in another order still takes
// each value into its own column.
std::string WriteInsert(const CMsgHeader& record, const RecordLayout& layout, std::string_view table,
                        std::vector<CDbValue>* bound, bool namedColumns) {
  std::string sql = "INSERT INTO ";
  sql += table;
  if (namedColumns) {
    sql += " (";
    for (const RecordColumn& c : layout.Columns()) {
      // Comparing addresses finds the first column, which gets no comma before it.
      if (&c != &layout.Columns().front()) sql += ", ";
      sql += c.column->name;
    }
    sql += ")";
  }
  sql += " VALUES ( ";
  bool first = true;
  for (const RecordColumn& c : layout.Columns()) {
    if (!first) sql += ", ";
    first = false;
    record_ops::AppendStatementValue(sql, bound, record_ops::StatementValue(record, c, false));
  }
  sql += " )";
  return sql;
}

// Writes the SET values first and the key values after them, and bound fills in that same order.
// For a table T with key column A and another column B the bound text is "UPDATE T SET T.B = ?
// WHERE  T.A = ?", with the value of B before that of A.
std::string WriteUpdate(const CMsgHeader& record, const RecordLayout& layout, std::string_view table,
                        std::vector<CDbValue>* bound) {
  std::string sql = "UPDATE ";
  sql += table;
  sql += " SET ";
  bool first = true;
  for (const RecordColumn& c : layout.Columns()) {
    // Key columns are not set: the WHERE part finds the row by the record's own key values, so
    // this statement cannot change a row's key.
    if (c.column->keyPart > 0) continue;
    if (!first) sql += ", ";
    first = false;
    sql += table;
    sql += c.assignment;
    record_ops::AppendStatementValue(sql, bound, record_ops::StatementValue(record, c, false));
  }
  sql += " WHERE  ";
  first = true;
  for (const RecordColumn* c : layout.Key()) {
    if (!first) sql += " and ";
    first = false;
    const std::string_view name(c->assignment.data(), c->assignment.size() - 3);  // ".NAME" without " = "
    record_ops::AppendKeyCondition(sql, bound, std::string(table) + std::string(name), " = ",
                                   record_ops::StatementValue(record, *c, true));
  }
  return sql;
}

}  // namespace

namespace record_ops {

// Names no columns, so the table's columns must stand in the layout's order for each value to
// reach its own column.
std::string BuildInsertSql(const CMsgHeader& record, const RecordLayout& layout, std::string_view table) {
  return WriteInsert(record, layout, table, nullptr, false);
}

std::string BuildUpdateSql(const CMsgHeader& record, const RecordLayout& layout, std::string_view table) {
  return WriteUpdate(record, layout, table, nullptr);
}

CBoundSql BindInsertSql(const CMsgHeader& record, const RecordLayout& layout, std::string_view table) {
  CBoundSql statement;
  // The text and the values come out of one pass and belong together; changing one alone would
  // shift the marks against the values.
  statement.text = WriteInsert(record, layout, table, &statement.values, true);
  return statement;
}

CBoundSql BindUpdateSql(const CMsgHeader& record, const RecordLayout& layout, std::string_view table) {
  CBoundSql statement;
  statement.text = WriteUpdate(record, layout, table, &statement.values);
  return statement;
}

}  // namespace record_ops

// Appends only the condition; WHERE or "and" is up to the caller. An empty value adds no bound
// value, so later values must be appended in turn and not placed by counting conditions.
void AppendTextEquals(CBoundSql& sql, std::string_view column, const std::string& value) {
  record_ops::AppendKeyCondition(sql.text, &sql.values, column, " = ", CDbValue::Text(value));
}
