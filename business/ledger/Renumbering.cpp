#include "business/ledger/Renumbering.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

#include "db/WorkingCopy.h"
#include "records/RecordPattern.h"
#include "msg/TextHelpers.h"
#include "platform/GbkCollation.h"
#include "records/account/CACBankKeepingRec.h"
#include "records/account/CACBankKeepingsRec.h"
#include "records/account/CACLocalKeepingRec.h"
#include "records/account/CACLocalKeepingsRec.h"
#include "records/account/CACVoucherRec.h"
#include "records/account/CACVouchersRec.h"
#include "records/system/CGenericConfigRec.h"

namespace {

// What differs between the renumbered pairs of tables: the code column that
// the header is keyed by and its lines carry, and the length of the codes
// that the line keys begin with when the codes are numbered as usual.
template <class Entry, class Line>
struct Renumbered {
  std::string Entry::*entryCode;
  const char* codeColumn;
  int usualCodeLength;
};

const Renumbered<CACVoucherRec, CACVouchersRec> kVouchers{&CACVoucherRec::ACVCode, "ACVCODE", 12};
const Renumbered<CACLocalKeepingRec, CACLocalKeepingsRec> kCashJournal{&CACLocalKeepingRec::ALKCode, "ALKCODE", 14};
const Renumbered<CACBankKeepingRec, CACBankKeepingsRec> kBankJournal{&CACBankKeepingRec::ABKCode, "ABKCODE", 14};

std::string TableOf(const RecordLayout& layout) { return layout.Table().name; }

// Whether a new value fits the table's key column, which holds the codes (the
// line tables' key is as wide as any key the renumbering gives them).
bool FitsKey(const RecordLayout& layout, const std::string& value) {
  const int width = layout.Key().front()->column->width;
  return width <= 0 || value.size() <= static_cast<std::size_t>(width);
}

std::string SequenceNumber(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%06d", n);
  return text;
}

// The order of the codes in the template's working tables, so that a set of
// either kind is walked alike; codes that the collation holds equal (they can
// both exist on a source that compares case-sensitively) by their bytes.
bool SortsBefore(const std::string& a, const std::string& b) {
  const int order =
      CompareGbkNoCase(nullptr, static_cast<int>(a.size()), a.data(), static_cast<int>(b.size()), b.data());
  return order != 0 ? order < 0 : a < b;
}

// A line key begins with its header's code, which the new code replaces.
std::string NewLineKey(const std::string& oldKey, const std::string& oldCode, const std::string& newCode,
                       int usualCodeLength) {
  if (!oldCode.empty() && oldKey.starts_with(oldCode)) return newCode + oldKey.substr(oldCode.size());
  return newCode + SafeMidFrom(oldKey, usualCodeLength);
}

template <class Entry, class Line>
bool RenumberLines(CAccountSetDb& set, CTableCache& cache, const Renumbered<Entry, Line>& tables,
                   const std::string& oldCode, const std::string& newCode) {
  const std::string table = TableOf(Line::Layout());
  CBoundSql selection{"select * from " + table + " where ", {}};
  AppendTextEquals(selection, tables.codeColumn, oldCode);
  for (const Line& line : ReadIntoWorkingCopy<Line>(cache, set, selection)) {
    const std::string newKey = NewLineKey(line.IDKey, oldCode, newCode, tables.usualCodeLength);
    if (!FitsKey(Line::Layout(), newKey)) return false;
    CBoundSql update{"update " + table + " set IDKEY = ?, " + tables.codeColumn + " = ? where ",
                     {CDbValue::Text(newKey), CDbValue::Text(newCode)}};
    AppendTextEquals(update, "IDKEY", line.IDKey);
    set.Execute(update);
  }
  return true;
}

using NewCodeOf = std::function<std::string(const std::string& oldCode, int sequenceNumber)>;

// The lines of each entry are selected by its code, which no index of the
// line table holds: a selection per entry would read the whole table once
// per entry. For many entries the renumbering indexes the code column for its
// own length, inside its transaction, and drops the index before it ends; a
// transaction that is rolled back takes the index with it. The selections
// give the same rows in the same order with it (rows of one code in the
// table's order).
constexpr std::size_t kEntriesWorthAnIndex = 16;
constexpr const char* kRenumberingIndex = "tally_renumbering";

template <class Line>
bool IndexLineCodes(CAccountSetDb& set, const char* codeColumn, std::size_t entries) {
  if (entries < kEntriesWorthAnIndex || !set.InTransaction()) return false;
  set.Execute(CBoundSql{
      std::string("CREATE INDEX ") + kRenumberingIndex + " ON " + TableOf(Line::Layout()) + " (" + codeColumn + ")",
      {}});
  return true;
}

void DropLineCodeIndex(CAccountSetDb& set) {
  set.Execute(CBoundSql{std::string("DROP INDEX ") + kRenumberingIndex, {}});
}

// Gives the entries, sorted by their codes, the codes that newCodeOf makes
// of their sequence numbers from 1, their lines with them, then sets the
// counter to the last number given.
template <class Entry, class Line>
bool RenumberSorted(CAccountSetDb& set, CTableCache& cache, const Renumbered<Entry, Line>& tables,
                    const std::vector<Entry>& entries, const NewCodeOf& newCodeOf, const std::string& counterName) {
  const std::string table = TableOf(Entry::Layout());
  int numbered = 0;
  for (const Entry& entry : entries) {
    const std::string& oldCode = entry.*tables.entryCode;
    const std::string newCode = newCodeOf(oldCode, ++numbered);
    if (!FitsKey(Entry::Layout(), newCode)) return false;
    CBoundSql update{"update " + table + " set " + tables.codeColumn + " = ? where ", {CDbValue::Text(newCode)}};
    AppendTextEquals(update, tables.codeColumn, oldCode);
    set.Execute(update);
    if (!RenumberLines(set, cache, tables, oldCode, newCode)) return false;
  }
  CGenericConfigRec counter;
  counter.mainid = counterName;
  counter.subid = "id";
  counter.content = SequenceNumber(numbered);
  return set.Save(counter) != 0;
}

// Sorts the entries by their codes and renumbers them, the lines' codes
// indexed meanwhile where there are enough entries to pay for it.
template <class Entry, class Line>
bool RenumberEntries(CAccountSetDb& set, CTableCache& cache, const Renumbered<Entry, Line>& tables,
                     std::vector<Entry> entries, const NewCodeOf& newCodeOf, const std::string& counterName) {
  std::stable_sort(entries.begin(), entries.end(), [&tables](const Entry& a, const Entry& b) {
    return SortsBefore(a.*tables.entryCode, b.*tables.entryCode);
  });
  const bool indexed = IndexLineCodes<Line>(set, tables.codeColumn, entries.size());
  const bool done = RenumberSorted(set, cache, tables, entries, newCodeOf, counterName);
  if (indexed) DropLineCodeIndex(set);
  return done;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The journal entries whose EnterDate begins with the prefix, in the order of
// their codes. An ASCII prefix narrows the selection with LIKE (its own "%"
// and "_" escaped); the entries are then matched byte for byte, which LIKE,
// folding case on a file, does not do, and which it cannot do for GBK
// characters on a file, whose bytes SQLite's LIKE reads as UTF-8.
template <class Entry, class Line>
std::vector<Entry> EntriesDatedFrom(CAccountSetDb& set, CTableCache& cache, const Renumbered<Entry, Line>& tables,
                                    const std::string& datePrefix) {
  CBoundSql selection{"select * from " + TableOf(Entry::Layout()), {}};
  if (IsAscii(datePrefix)) {
    std::string pattern;
    for (char c : datePrefix) {
      if (c == '%' || c == '_' || c == '!') pattern += '!';
      pattern += c;
    }
    selection.text += " where ENTERDATE LIKE ? ESCAPE '!'";
    selection.values.push_back(CDbValue::Text(pattern + "%"));
  }
  selection.text += std::string(" order by ") + tables.codeColumn;
  std::vector<Entry> entries = ReadIntoWorkingCopy<Entry>(cache, set, selection);
  std::erase_if(entries, [&datePrefix](const Entry& entry) { return !entry.EnterDate.starts_with(datePrefix); });
  return entries;
}

// The month's journal counter: the journal's prefix, then the year's last two
// digits and the month's two of a date prefix written "YYYY-MM".
std::string JournalCounterName(const char* journalPrefix, const std::string& datePrefix) {
  return journalPrefix + SafeMid(datePrefix, 2, 2) + SafeMid(datePrefix, 5, 2);
}

template <class Entry, class Line>
bool RenumberJournal(CAccountSetDb& set, CTableCache& cache, const Renumbered<Entry, Line>& tables,
                     const std::string& datePrefix, const char* counterPrefix) {
  // The entry keeps its code but for the sequence number in its last six bytes.
  const NewCodeOf newCodeOf = [](const std::string& oldCode, int n) {
    return SafeMid(oldCode, 0, static_cast<int>(oldCode.size()) - 6) + SequenceNumber(n);
  };
  return RenumberEntries(set, cache, tables, EntriesDatedFrom(set, cache, tables, datePrefix), newCodeOf,
                         JournalCounterName(counterPrefix, datePrefix));
}

}  // namespace

bool ReorderACVCode(CAccountSetDb& set, CTableCache& cache, const std::string& year, const std::string& period,
                    const std::string& compCode) {
  CBoundSql selection{"select * from ACVoucher where ", {}};
  AppendTextEquals(selection, "PERIOD", period);
  selection.text += " and ";
  AppendTextEquals(selection, "YEAR", year);
  selection.text += " and ";
  AppendTextEquals(selection, "COMPCODE", compCode);
  selection.text += " order by ACVCODE";
  const NewCodeOf newCodeOf = [&](const std::string&, int n) { return year + period + SequenceNumber(n); };
  return RenumberEntries(set, cache, kVouchers, ReadIntoWorkingCopy<CACVoucherRec>(cache, set, selection), newCodeOf,
                         "ACVoucher" + year + period);
}

bool ReorderALKCode(CAccountSetDb& set, CTableCache& cache, const std::string& datePrefix) {
  return RenumberJournal(set, cache, kCashJournal, datePrefix, "XJRJ");
}

bool ReorderABKCode(CAccountSetDb& set, CTableCache& cache, const std::string& datePrefix) {
  return RenumberJournal(set, cache, kBankJournal, datePrefix, "YHRJ");
}
