#include "db/TableCache.h"

#include <set>
#include <stdexcept>

#include "db/InsertFirst.h"
#include "db/RecordIo.h"
#include "db/RowAccess.h"
#include "msg/TextHelpers.h"
#include "platform/Charsets.h"
#include "platform/Gbk.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "records/system/CUserInfoRec.h"

namespace {

// Where each cached table's slots begin, and how many it takes: one per
// index of the table as the catalogue makes it (the key, the second key, the
// short-name key).
struct SlotTable {
  std::vector<std::size_t> first;  // per catalogue position; kNoSlot for tables not sought
  std::vector<int> count;
  std::size_t total = 0;
};

const SlotTable& Slots() {
  static const SlotTable slots = [] {
    SlotTable table;
    for (const TableEntry& entry : CatalogTables()) {
      const bool sought = entry.flags.cache == CacheForm::kSeek;
      const int count = sought ? static_cast<int>(MakeTableSchema(entry).secondKeys.size()) + 1 : 0;
      table.first.push_back(sought ? table.total : CTableCache::kNoSlot);
      table.count.push_back(count);
      table.total += count;
    }
    return table;
  }();
  return slots;
}

int SlotCountOf(const TableEntry& table) { return Slots().count[CatalogPosition(table)]; }

bool SameNameIgnoringCase(std::string_view a, std::string_view b) { return gbk::UpperAscii(a) == gbk::UpperAscii(b); }

// A column's value as a save stores it, for a seek or a bound key: a double
// key part rounded as the save writes it, so that it finds the row that was
// written with it.
CDbValue ValueOf(const CMsgHeader& record, const RecordColumn& c) {
  if (c.column->type == ColumnType::Double) return CDbValue::Double(record_io::StoredDouble(record, c));
  return record_io::ExactValue(record, c);
}

std::vector<CDbValue> KeyValuesOf(const CMsgHeader& record, const RecordLayout& layout) {
  std::vector<CDbValue> values;
  values.reserve(layout.Key().size());
  for (const RecordColumn* c : layout.Key()) values.push_back(ValueOf(record, *c));
  return values;
}

// The index at position 0 must be the key in key order: the saves seek the
// key on it, and on any other index they would overwrite the wrong row.
void RequireKeyIndex(const CDaoDatabase::IndexInfo& index, const TableEntry& table, const std::string& name) {
  const std::vector<const TableColumn*> key = table.PrimaryKey();
  bool same = index.columns.size() == key.size();
  for (std::size_t i = 0; same && i < key.size(); ++i) same = SameNameIgnoringCase(index.columns[i], key[i]->name);
  if (!same) throw CDbError("template table " + name + ": its first index " + index.name + " is not the key");
}

}  // namespace

std::string_view ComparedTableName(std::string_view templateTable) {
  const std::size_t cut = gbk::Find(templateTable, "_");
  if (cut == std::string_view::npos) return templateTable;
  const std::string_view after = templateTable.substr(cut + 1);
  return after.empty() ? templateTable.substr(0, cut) : after;
}

CTableCache::CTableCache(CChangeNotices& notices) : m_notices(notices) {}

std::size_t CTableCache::SlotCount() { return Slots().total; }

std::size_t CTableCache::SlotOf(const TableEntry& table, int position) {
  const std::size_t first = Slots().first[CatalogPosition(table)];
  if (first == kNoSlot || position < 0 || position >= SlotCountOf(table)) return kNoSlot;
  return first + static_cast<std::size_t>(position);
}

std::string CTableCache::TemplateTableOf(const TableEntry& table) const {
  const std::size_t position = CatalogPosition(table);
  if (position < m_templateTables.size() && !m_templateTables[position].empty()) return m_templateTables[position];
  return table.name;
}

void CTableCache::Open(const std::string& path) {
  m_slots.clear();
  m_slotWritePositions.clear();
  m_templateTables.clear();
  m_insertsFirst.clear();
  m_database.Create(path);
  CreateUnmatchedTables(m_database.TableNames().empty());
  m_slots.resize(SlotCount());
  m_slotWritePositions.assign(SlotCount(), CLayoutPositions());
  m_templateTables.resize(kCatalogTableCount);
  m_insertsFirst.assign(kCatalogTableCount, false);
  for (const std::string& name : m_database.TableNames()) {
    const TableEntry* table = FindTableByName(ComparedTableName(name));
    if (table != nullptr && table->flags.cache == CacheForm::kSeek) OpenSlots(name, *table);
  }
  // A table left without slots would answer its saves with 1 and keep nothing.
  for (const TableEntry& table : CatalogTables()) {
    if (table.flags.cache == CacheForm::kSeek && m_templateTables[CatalogPosition(table)].empty()) {
      throw CDbError("template " + FileNameToGbk(path) + ": table " + table.name +
                     " is there only under another letter case");
    }
  }
}

void CTableCache::Close() {
  m_generalRecordset.Close();
  m_queryRecordset.Close();
  m_slots.clear();
  m_slotWritePositions.clear();
  m_database.Close();
}

// A new template gets every table; an existing one each cached table that no
// template table matches by the name rule, and the tables found by a query
// that it lacks.
void CTableCache::CreateUnmatchedTables(bool created) {
  if (created) {
    CreateMissingTables(m_database, RecordSchemas());
    return;
  }
  std::set<std::string, std::less<>> matched;
  for (const std::string& name : m_database.TableNames()) matched.emplace(ComparedTableName(name));
  std::vector<const TableSchema*> missing;
  for (const TableSchema* schema : RecordSchemas()) {
    const CacheForm form = FindTableByName(schema->name)->flags.cache;
    if ((form == CacheForm::kSeek && !matched.contains(schema->name)) || form == CacheForm::kQuery) {
      missing.push_back(schema);
    }
  }
  CreateMissingTables(m_database, missing);
  AddMissingColumnsOfMatchedTables();
}

// Each template table that serves a catalogue table, under its name or
// another, gets the columns that it lacks: a save of a column that a table
// lacks fails.
void CTableCache::AddMissingColumnsOfMatchedTables() {
  std::vector<HeldTable> matched;
  for (const std::string& name : m_database.TableNames()) {
    const std::string_view compared = ComparedTableName(name);
    for (const TableSchema* schema : RecordSchemas()) {
      if (compared == schema->name) matched.push_back({name, schema});
    }
  }
  AddMissingColumns(m_database, matched);
}

void CTableCache::OpenSlots(const std::string& templateTable, const TableEntry& table) {
  const std::vector<CDaoDatabase::IndexInfo> indexes = m_database.Indexes(templateTable);
  const int count = SlotCountOf(table);
  if (static_cast<int>(indexes.size()) < count) {
    throw CDbError("template table " + templateTable + " has " + std::to_string(indexes.size()) +
                   " indexes, the cache opens " + std::to_string(count));
  }
  RequireKeyIndex(indexes.front(), table, templateTable);
  m_insertsFirst[CatalogPosition(table)] =
      insert_first::IndexRefusesTakenKeys(m_database, indexes.front(), templateTable);
  for (int position = 0; position < count; ++position) {
    auto recordset = std::make_unique<CDaoRecordset>(&m_database);
    recordset->Open(DaoOpenType::Table, templateTable);
    recordset->SetCurrentIndex(recordset->GetIndexName(position));
    m_slots[SlotOf(table, position)] = std::move(recordset);
    m_slotWritePositions[SlotOf(table, position)].Forget();
  }
  m_templateTables[CatalogPosition(table)] = templateTable;
}

int CTableCache::ExecuteDao(std::string_view jetSql) {
  m_database.Execute(jetSql);
  return 1;
}

int CTableCache::SaveRow(const CMsgHeader& record, const RecordLayout& layout) {
  if (!record_ops::CheckLengths(record, layout)) return 0;
  WriteRow(record, layout, KeyGuess::Unknown);
  return 1;
}

int CTableCache::SaveRowAndNotify(CMsgHeader& record, const RecordLayout& layout) {
  return SaveAndNotifyAs(record, layout, KeyGuess::Unknown);
}

int CTableCache::SaveNewRowAndNotify(CMsgHeader& record, const RecordLayout& layout) {
  return SaveAndNotifyAs(record, layout, KeyGuess::New);
}

int CTableCache::SaveAndNotifyAs(CMsgHeader& record, const RecordLayout& layout, KeyGuess guess) {
  if (!record_ops::CheckLengths(record, layout)) return 0;
  if (layout.Table().flags.cache == CacheForm::kQuery) UpdateTimeOf(record, layout) = NowStamp();
  WriteRow(record, layout, guess);
  if (m_notices.Wants(layout, kAccountSetNumber)) {
    m_notices.Announce(MakeChangeMessage(record, layout), kAccountSetNumber);
  }
  return 1;
}

CTableCache::CComparisonScope::CComparisonScope(CTableCache& cache, TextComparison comparison)
    : m_database(cache.m_database), m_earlier(cache.m_database.GetTextComparison()) {
  m_database.SetTextComparison(comparison);
}

CTableCache::CComparisonScope::~CComparisonScope() { m_database.SetTextComparison(m_earlier); }

void CTableCache::WriteRow(const CMsgHeader& record, const RecordLayout& layout, KeyGuess guess) {
  switch (layout.Table().flags.cache) {
    case CacheForm::kSeek: WriteBySeek(record, layout, guess); return;
    case CacheForm::kQuery: WriteByQuery(record, layout); return;
    case CacheForm::kNone: break;
  }
  throw std::logic_error(std::string("the table cache has no save of ") + layout.Table().name);
}

void CTableCache::WriteBySeek(const CMsgHeader& record, const RecordLayout& layout, KeyGuess guess) {
  const std::size_t slot = SlotOf(layout.Table(), 0);
  CDaoRecordset* recordset = m_slots.empty() ? nullptr : m_slots[slot].get();
  if (recordset == nullptr) throw CDbError("the table cache is not open");
  const std::vector<int>& positions =
      m_slotWritePositions[slot].For(layout, [&] { return record_io::DaoWritePositions(layout, *recordset); });
  const std::vector<CDbValue> keyValues = KeyValuesOf(record, layout);
  // A row whose key is likely new is inserted first where the key's index
  // refuses a key that the seek would find, and sought only when refused.
  if (guess == KeyGuess::New && m_insertsFirst[CatalogPosition(layout.Table())] &&
      insert_first::SoughtByEquality(keyValues)) {
    recordset->AddNew();
    record_io::PutFieldsAt(record, layout, *recordset, true, positions);
    if (recordset->UpdateUnlessRefused()) return;
  }
  const bool found = record_io::SeekKey(layout, *recordset, keyValues) != 0;
  if (found) recordset->Edit();
  else recordset->AddNew();
  record_io::PutFieldsAt(record, layout, *recordset, !found, positions);
  recordset->Update();
}

// The row whose first column holds the record's value, through a dynaset
// opened anew; the value is bound, so a quote in it is only a quote.
void CTableCache::WriteByQuery(const CMsgHeader& record, const RecordLayout& layout) {
  const RecordColumn& first = layout.Columns().front();
  CBoundSql select{"select * from " + std::string(layout.Table().name) + " where ", {}};
  record_ops::AppendKeyCondition(select.text, &select.values, first.column->name, " = ", ValueOf(record, first));
  m_queryRecordset.Close();
  m_queryRecordset.Open(DaoOpenType::Dynaset, select);
  const bool found = m_queryRecordset.GetRecordCount() >= 1;
  if (found) m_queryRecordset.Edit();
  else m_queryRecordset.AddNew();
  record_io::PutFields(record, layout, m_queryRecordset, !found);
  m_queryRecordset.Update();
}

int CTableCache::SavePacket(const CMsgPacket& packet) {
  const TableEntry* table = FindTableByCode(packet.msgtype);
  if (table == nullptr || table->flags.cache == CacheForm::kNone) return 1;
  const BuiltRecord& built = BuiltRecordOf(*table);
  std::unique_ptr<CMsgHeader> record = built.make();
  record_ops::Unpack(*record, built.layout(), packet);
  SaveRow(*record, built.layout());
  return 1;
}

int CTableCache::ApplyChangeToCache(const CMsgPacket& packet) {
  if (packet.msgtype == "UR") {
    CUserInfoRec user;
    user.Unpack(packet);
    user.userpassword = " ";  // the cache keeps no password, nor does its notice carry one
    SaveAndNotify(user);
  } else if (packet.msgtype != "148" && packet.msgtype != "IM") {
    SavePacket(packet);
  }
  return 1;
}
