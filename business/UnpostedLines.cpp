#include "business/UnpostedLines.h"

#include <string_view>

#include "platform/Gbk.h"

namespace {

constexpr std::string_view kMarkName = "Unposted";
constexpr char kKeyStart = ':';
// The width of GenericConfig's mainid and subid.
constexpr std::size_t kMarkColumnWidth = 20;

}  // namespace

std::optional<CGenericConfigRec> UnpostedLineMark(const TableEntry& lineTable, const std::string& idKey) {
  CGenericConfigRec mark;
  mark.mainid = std::string(kMarkName) + lineTable.code + kKeyStart;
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

bool IsStoredUnposted(CAccountSetDb& set, const TableEntry& lineTable, const std::string& idKey) {
  std::optional<CGenericConfigRec> mark = UnpostedLineMark(lineTable, idKey);
  return mark && set.FindByKey(*mark) != 0;
}

void NoteStoredUnposted(CAccountSetDb& set, const TableEntry& lineTable, const std::string& idKey) {
  if (std::optional<CGenericConfigRec> mark = UnpostedLineMark(lineTable, idKey)) set.Save(*mark);
}

void ForgetUnposted(CAccountSetDb& set, const TableEntry& lineTable, const std::string& idKey) {
  if (std::optional<CGenericConfigRec> mark = UnpostedLineMark(lineTable, idKey)) set.DeleteByKey(*mark);
}
