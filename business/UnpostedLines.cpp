/*
 * Stores, finds and deletes one marker row per line, with the row's key derived from the table
 * code and the line's key. Every operation on a single line builds that key through
 * UnpostedLineMark, so noting, testing and forgetting address the same row. HoldsUnpostedLines
 * instead matches the common start of the keys of a whole table.
 */
#include "business/UnpostedLines.h"

#include <string_view>

#include "platform/Gbk.h"

namespace {

constexpr std::string_view kMarkName = "Unposted";
// Closes the table code, so that the pattern for code 1, "Unposted1:%", does not also match the
// marks of code 16, which start with "Unposted16:".
constexpr char kKeyStart = ':';
// The width of GenericConfig's mainid and subid.
constexpr std::size_t kMarkColumnWidth = 20;

// The start of the mainid of every mark of the table's lines.
std::string MarkNameOf(const TableEntry& lineTable) { return std::string(kMarkName) + lineTable.code + kKeyStart; }

}  // namespace

std::optional<CGenericConfigRec> UnpostedLineMark(const TableEntry& lineTable, const std::string& idKey) {
  CGenericConfigRec mark;
  mark.mainid = MarkNameOf(lineTable);
  // A two-character table code makes a prefix of 11 bytes and leaves 9 for the key, so a 12-letter
  // ASCII key is split into 9 letters in mainid and 3 in subid. The tail starts where the head
  // really ended, so no byte is lost if the head comes out shorter.
  const std::string_view head = gbk::Leading(idKey, kMarkColumnWidth - mark.mainid.size());
  const std::string_view tail = std::string_view(idKey).substr(head.size());
  if (tail.size() > kMarkColumnWidth) return std::nullopt;
  mark.mainid += head;
  mark.subid = tail;
  mark.content = idKey;
  return mark;
}

const std::string& LineKeyOf(const CMsgHeader& line, const RecordLayout& lineLayout) {
  return record_ops::TextOf(line, lineLayout.Columns().front());
}

bool HoldsUnpostedLines(CAccountSetDb& set, const TableEntry& lineTable) {
  // The mark name is plain ASCII, with no wildcard of a pattern in it.
  const CBoundSql marks{"select MAINID from GenericConfig where MAINID like ?",
                        {CDbValue::Text(MarkNameOf(lineTable) + "%")}};
  return !set.Store().OpenRows(marks)->IsEOF();
}

bool IsStoredUnposted(CAccountSetDb& set, const TableEntry& lineTable, const std::string& idKey) {
  std::optional<CGenericConfigRec> mark = UnpostedLineMark(lineTable, idKey);
  return mark && set.FindByKey(*mark) != 0;
}

void NoteStoredUnposted(CAccountSetDb& set, const TableEntry& lineTable, const std::string& idKey) {
  // A key too wide for a mark is passed over silently here, and IsStoredUnposted answers false for
  // it.
  if (std::optional<CGenericConfigRec> mark = UnpostedLineMark(lineTable, idKey)) set.Save(*mark);
}

void ForgetUnposted(CAccountSetDb& set, const TableEntry& lineTable, const std::string& idKey) {
  if (std::optional<CGenericConfigRec> mark = UnpostedLineMark(lineTable, idKey)) set.DeleteByKey(*mark);
}
