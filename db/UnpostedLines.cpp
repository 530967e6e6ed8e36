#include "db/UnpostedLines.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "db/ReadAhead.h"
#include "msg/TextHelpers.h"
#include "platform/Gbk.h"
#include "records/BuiltRecords.h"

namespace {

constexpr std::string_view kMarkName = "Unposted";
constexpr char kKeyStart = ':';
// The width of GenericConfig's mainid and subid.
constexpr std::size_t kMarkColumnWidth = 20;

// The start of the mainid of every mark of the table's lines.
std::string MarkNameOf(const TableEntry& lineTable) { return std::string(kMarkName) + lineTable.code + kKeyStart; }

// A data source stores an empty text as one blank (a file as it is), so that
// a line written under the key "" is read back under " ".
bool StoresEmptyTextAsBlank(CAccountSetDb& set) { return set.Store().OdbcFlag() == "Y"; }

// The text without its last character (one or two bytes).
std::string_view WithoutLastCharacter(std::string_view text) {
  return text.empty() ? text : gbk::Leading(text, text.size() - 1);
}

// Hands each mark whose mainid the pattern matches (a prefix ending in "%",
// plain ASCII, with no other wildcard in it) to take, its mainid and subid
// loaded into one record row after row; take must not use the set.
void ForEachStoredMark(CAccountSetDb& set, const std::string& pattern,
                       const std::function<void(const CGenericConfigRec& mark)>& take) {
  const CBoundSql selection{"select MAINID, SUBID from GenericConfig where MAINID like ?", {CDbValue::Text(pattern)}};
  CGenericConfigRec mark;
  for (std::unique_ptr<CRowCursor> rows = set.Store().OpenRows(selection); !rows->IsEOF(); rows->MoveNext()) {
    rows->Load(mark, CGenericConfigRec::Layout());
    take(mark);
  }
}

// The key of the line that a find of the line's mark meets the mark under:
// the rest of its mainid after the mark name of nameSize bytes, then its
// subid, where an empty one (stored as one blank on a data source) adds
// nothing.
std::string MarkedLineKey(const CGenericConfigRec& mark, std::size_t nameSize) {
  std::string key(std::string_view(mark.mainid).substr(std::min(nameSize, mark.mainid.size())));
  if (mark.subid != " ") key += mark.subid;
  return key;
}

// The table whose lines the mark's mainid names, where it is one keyed by
// its first column alone; else nullptr (a row of a client's own).
const BuiltRecord* MarkedTableOf(const CGenericConfigRec& mark) {
  if (!mark.mainid.starts_with(kMarkName)) return nullptr;
  const std::size_t keyStart = mark.mainid.find(kKeyStart, kMarkName.size());
  if (keyStart == std::string::npos) return nullptr;
  const BuiltRecord* lines =
      FindBuiltRecordByCode(std::string_view(mark.mainid).substr(kMarkName.size(), keyStart - kMarkName.size()));
  if (lines == nullptr) return nullptr;
  const RecordLayout& layout = lines->layout();
  if (layout.Key().size() != 1 || layout.Key().front() != &layout.Columns().front()) return nullptr;
  return lines;
}

bool LineStored(CAccountSetDb& set, const BuiltRecord& lines, const std::string& key) {
  std::unique_ptr<CMsgHeader> line = lines.make();
  record_ops::TextOf(*line, lines.layout().Columns().front()) = key;
  return set.FindRow(*line, lines.layout(), RowKey::Primary) != 0;
}

}  // namespace

std::optional<CGenericConfigRec> UnpostedLineMark(CAccountSetDb& set, const TableEntry& lineTable,
                                                  const std::string& idKey) {
  const std::string_view key = idKey == " " && StoresEmptyTextAsBlank(set) ? std::string_view() : idKey;
  CGenericConfigRec mark;
  mark.mainid = MarkNameOf(lineTable);
  std::string_view head = gbk::Leading(key, kMarkColumnWidth - mark.mainid.size());
  // An empty subid matches a stored blank as well: a key whose rest would be
  // one blank takes the head's last character into its subid, or it would
  // share its mark with the key that lacks the blank.
  if (key.substr(head.size()) == " ") head = WithoutLastCharacter(head);
  const std::string_view tail = key.substr(head.size());
  if (tail.size() > kMarkColumnWidth) return std::nullopt;
  mark.mainid += head;
  mark.subid = tail;
  mark.content = idKey;
  return mark;
}

const std::string& LineKeyOf(const CMsgHeader& line, const RecordLayout& lineLayout) {
  return record_ops::TextOf(line, lineLayout.Columns().front());
}

CBoundSql FirstUnpostedMarkSelection(const TableEntry& lineTable, bool takesLimit) {
  // The mark name is plain ASCII, with no wildcard of a pattern in it.
  CBoundSql marks{"select MAINID from GenericConfig where MAINID like ?",
                  {CDbValue::Text(MarkNameOf(lineTable) + "%")}};
  if (takesLimit) marks.text += " limit 1";
  return marks;
}

bool HoldsUnpostedLines(CAccountSetDb& set, const TableEntry& lineTable) {
  CAccountSetStore& store = set.Store();
  return !store.OpenRows(FirstUnpostedMarkSelection(lineTable, store.TakesLimit()))->IsEOF();
}

bool IsStoredUnposted(CAccountSetDb& set, const TableEntry& lineTable, const std::string& idKey) {
  std::optional<CGenericConfigRec> mark = UnpostedLineMark(set, lineTable, idKey);
  return mark && set.FindByKey(*mark) != 0;
}

void NoteStoredUnposted(CAccountSetDb& set, const TableEntry& lineTable, const std::string& idKey) {
  if (std::optional<CGenericConfigRec> mark = UnpostedLineMark(set, lineTable, idKey)) set.Save(*mark);
}

void ForgetUnposted(CAccountSetDb& set, const TableEntry& lineTable, const std::string& idKey) {
  if (std::optional<CGenericConfigRec> mark = UnpostedLineMark(set, lineTable, idKey)) set.DeleteByKey(*mark);
}

void DeleteLinesUnderCode(CAccountSetDb& set, const RecordLayout& lineLayout, const std::string& code) {
  const std::string table = lineLayout.Table().name;
  const std::string codeColumn = gbk::UpperAscii(lineLayout.Columns().at(1).column->name);
  if (HoldsUnpostedLines(set, lineLayout.Table())) {
    const std::string keyColumn = gbk::UpperAscii(lineLayout.Columns().front().column->name);
    CBoundSql keys{"select " + keyColumn + " from " + table + " where ", {}};
    AppendTextEquals(keys, codeColumn, code);
    std::vector<std::string> lineKeys;
    std::unique_ptr<CMsgHeader> line = BuiltRecordOf(lineLayout.Table()).make();
    for (std::unique_ptr<CRowCursor> rows = set.Store().OpenRows(keys); !rows->IsEOF(); rows->MoveNext()) {
      rows->Load(*line, lineLayout);
      lineKeys.push_back(LineKeyOf(*line, lineLayout));
    }
    for (const std::string& key : lineKeys) ForgetUnposted(set, lineLayout.Table(), key);
  }
  CBoundSql deletion{"delete from " + table + " where ", {}};
  AppendTextEquals(deletion, codeColumn, code);
  set.Execute(deletion);
}

CMarksOfRenamedLines::CMarksOfRenamedLines(CAccountSetDb& set, const TableEntry& lineTable)
    : m_set(set), m_table(lineTable) {
  const std::string name = MarkNameOf(lineTable);
  ForEachStoredMark(set, name + "%", [&](const CGenericConfigRec& mark) {
    m_mayBeMarked.insert(LooseFormHash(MarkedLineKey(mark, name.size())));
  });
}

std::size_t CMarksOfRenamedLines::LooseFormHash(const std::string& key) {
  return std::hash<std::string>{}(LooseForm(key));
}

bool CMarksOfRenamedLines::MayBeMarked(const std::string& key) const {
  return m_mayBeMarked.contains(LooseFormHash(key));
}

void CMarksOfRenamedLines::Renamed(const std::string& oldKey, const std::string& newKey) {
  if (m_mayBeMarked.empty() || oldKey == newKey) return;
  if (MayBeMarked(oldKey) && IsStoredUnposted(m_set, m_table, oldKey)) {
    ForgetUnposted(m_set, m_table, oldKey);
    NoteStoredUnposted(m_set, m_table, newKey);
    m_mayBeMarked.insert(LooseFormHash(newKey));
  } else if (MayBeMarked(newKey)) {
    ForgetUnposted(m_set, m_table, newKey);  // no line holds the key before this rename
  }
}

void CMarksOfRenamedLines::RenamedTogether(const std::vector<LineRename>& renames) {
  if (!AnyMarks()) return;
  std::vector<LineRename> told;
  for (const LineRename& rename : renames) {
    if (MayBeMarked(*rename.from) || MayBeMarked(*rename.to)) told.push_back(rename);
  }
  constexpr std::size_t kRenamesAtATime = 8192;
  for (std::size_t first = 0; first < told.size(); first += kRenamesAtATime) {
    const std::size_t end = std::min(told.size(), first + kRenamesAtATime);
    CReadAhead readAhead(m_set.Store());
    std::vector<CGenericConfigRec> marks;
    for (std::size_t r = first; r < end; ++r) {
      for (const std::string* key : {told[r].from, told[r].to}) {
        if (std::optional<CGenericConfigRec> mark = UnpostedLineMark(m_set, m_table, *key)) marks.push_back(*mark);
      }
    }
    readAhead.Read(marks);
    CWriteBatch batch(m_set.Store());
    for (std::size_t r = first; r < end; ++r) Renamed(*told[r].from, *told[r].to);
    batch.End();
  }
}

void DropMarksOfMissingLines(CAccountSetDb& set) {
  std::vector<std::pair<std::string, std::string>> keys;  // mainid and subid
  ForEachStoredMark(set, std::string(kMarkName) + "%",
                    [&](const CGenericConfigRec& mark) { keys.emplace_back(mark.mainid, mark.subid); });
  CGenericConfigRec mark;
  for (auto& [mainid, subid] : keys) {
    mark.mainid = std::move(mainid);
    mark.subid = std::move(subid);
    const BuiltRecord* lines = MarkedTableOf(mark);
    if (lines == nullptr) continue;
    if (!LineStored(set, *lines, MarkedLineKey(mark, MarkNameOf(lines->layout().Table()).size()))) {
      set.DeleteByKey(mark);
    }
  }
}
