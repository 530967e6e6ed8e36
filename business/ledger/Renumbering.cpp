#include "business/ledger/Renumbering.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "db/PostgresValues.h"
#include "db/UnpostedLines.h"
#include "db/WorkingCopy.h"
#include "records/RecordPattern.h"
#include "msg/TextHelpers.h"
#include "platform/Gbk.h"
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
  std::string Line::*lineCode;
  const char* codeColumn;
  int usualCodeLength;
};

const Renumbered<CACVoucherRec, CACVouchersRec> kVouchers{&CACVoucherRec::ACVCode, &CACVouchersRec::ACVCode, "ACVCODE",
                                                          12};
const Renumbered<CACLocalKeepingRec, CACLocalKeepingsRec> kCashJournal{&CACLocalKeepingRec::ALKCode,
                                                                       &CACLocalKeepingsRec::ALKCode, "ALKCODE", 14};
const Renumbered<CACBankKeepingRec, CACBankKeepingsRec> kBankJournal{&CACBankKeepingRec::ABKCode,
                                                                     &CACBankKeepingsRec::ABKCode, "ABKCODE", 14};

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

// The selection of an entry's lines: those that carry its code.
template <class Entry, class Line>
CBoundSql LinesOf(const Renumbered<Entry, Line>& tables, const std::string& code) {
  CBoundSql selection{"select * from " + TableOf(Line::Layout()) + " where ", {}};
  AppendTextEquals(selection, tables.codeColumn, code);
  return selection;
}

template <class Entry, class Line>
bool RenumberLines(CAccountSetDb& set, CTableCache& cache, const Renumbered<Entry, Line>& tables,
                   const std::string& oldCode, const std::string& newCode, CMarksOfRenamedLines& marks) {
  const std::string table = TableOf(Line::Layout());
  for (const Line& line : ReadIntoWorkingCopy<Line>(cache, set, LinesOf(tables, oldCode))) {
    const std::string newKey = NewLineKey(line.IDKey, oldCode, newCode, tables.usualCodeLength);
    if (!FitsKey(Line::Layout(), newKey)) return false;
    CBoundSql update{"update " + table + " set IDKEY = ?, " + tables.codeColumn + " = ? where ",
                     {CDbValue::Text(newKey), CDbValue::Text(newCode)}};
    AppendTextEquals(update, "IDKEY", line.IDKey);
    set.Execute(update);
    marks.Renamed(line.IDKey, newKey);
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

// Gives one entry its new code, then its lines; false where the code or a
// line key would be wider than its column.
template <class Entry, class Line>
bool RenumberEntry(CAccountSetDb& set, CTableCache& cache, const Renumbered<Entry, Line>& tables,
                   const std::string& oldCode, const std::string& newCode, CMarksOfRenamedLines& marks) {
  if (!FitsKey(Entry::Layout(), newCode)) return false;
  CBoundSql update{"update " + TableOf(Entry::Layout()) + " set " + tables.codeColumn + " = ? where ",
                   {CDbValue::Text(newCode)}};
  AppendTextEquals(update, tables.codeColumn, oldCode);
  set.Execute(update);
  return RenumberLines(set, cache, tables, oldCode, newCode, marks);
}

// What the statement of one entry does to one row of a table: the rows
// keyed by from get to as their key and the other values of the change.
// values: from, to, then one value for each further column, all texts,
// kept as texts: a renumbering may hold a change of each of a million rows.
struct KeyChange {
  std::size_t entry;
  std::vector<std::string> values;

  const std::string& From() const { return values[0]; }
  const std::string& To() const { return values[1]; }
};

// How the changes of one table, in the order of the entries' statements,
// go as statements of many rows: those of the entries before
// firstOneByOne, each in its round (from 0) of statements.
struct ChangeRounds {
  std::size_t firstOneByOne;
  std::vector<int> round;
};

// Changes of many rows in one statement leave the rows as the statements
// one by one do where no statement selects a row that another has
// changed: every old key is distinct from the others, and every new key
// too, and neither is empty, in loose form; and no new key is the old key
// of a change that comes later (whose statement would select the rows
// renamed before it) or of another change of the same entry (the store
// gives an entry's rows in an order of its own). The entries from the first
// that breaks this on go one by one. A new key that is the old key of an
// earlier entry's change goes a round after that change: a statement checks
// the uniqueness of keys row by row, so the row that holds the key must
// give it up in an earlier statement.
ChangeRounds PlanRounds(const std::vector<KeyChange>& changes, std::size_t entries) {
  ChangeRounds plan{entries, std::vector<int>(changes.size(), 0)};
  std::size_t& limit = plan.firstOneByOne;
  std::unordered_map<std::string, std::size_t> changeOfOldKey;
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const std::string form = LooseForm(changes[i].From());
    if (form.empty() || !changeOfOldKey.try_emplace(form, i).second) limit = std::min(limit, changes[i].entry);
  }
  std::unordered_set<std::string> newKeys;
  for (std::size_t i = 0; i < changes.size() && changes[i].entry < limit; ++i) {
    const std::string form = LooseForm(changes[i].To());
    if (form.empty() || !newKeys.insert(form).second) {
      limit = std::min(limit, changes[i].entry);
      break;
    }
    const auto holder = changeOfOldKey.find(form);
    if (holder == changeOfOldKey.end() || holder->second == i) continue;
    const std::size_t held = holder->second;
    if (held > i || changes[held].entry == changes[i].entry) {
      limit = std::min(limit, std::max(changes[held].entry, changes[i].entry));
    } else {
      plan.round[i] = plan.round[held] + 1;
    }
  }
  return plan;
}

const RecordColumn& ColumnOf(const RecordLayout& layout, std::string_view upperName) {
  for (const RecordColumn& c : layout.Columns()) {
    if (gbk::UpperAscii(c.column->name) == upperName) return c;
  }
  throw std::logic_error("the renumbered table lacks its column " + std::string(upperName));
}

// The names "tally_from, tally_0, ..." of a change's values, the
// assignments "A = tally_changes.tally_0, ..." of columns from them, and the
// join "T.K = tally_changes.tally_from" of the rows that they change.
struct ChangeParts {
  std::string names = "tally_from";
  std::string assignments;
  std::string join;
};

// The parts of a change of columns (the first of them the key K). The
// table's column stands left of the "=", so that it is compared as the table
// compares it.
ChangeParts PartsOfChange(const RecordLayout& layout, const std::vector<const RecordColumn*>& columns) {
  ChangeParts parts;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const std::string value = "tally_" + std::to_string(c);
    parts.names += ", " + value;
    parts.assignments += (c == 0 ? "" : ", ") + gbk::UpperAscii(columns[c]->column->name) + " = tally_changes." + value;
  }
  parts.join = TableOf(layout) + "." + gbk::UpperAscii(columns.front()->column->name) + " = tally_changes.tally_from";
  return parts;
}

// "WITH tally_changes (tally_from, tally_0, ...) AS (VALUES ...) UPDATE T
// SET A = tally_changes.tally_0, ... FROM tally_changes WHERE T.K =
// tally_changes.tally_from" for rows changes: the rows keyed by a change's
// first value get its others in columns.
std::string ChangeSql(const RecordLayout& layout, const std::vector<const RecordColumn*>& columns, std::size_t rows) {
  const ChangeParts parts = PartsOfChange(layout, columns);
  std::vector<const TableColumn*> types = {columns.front()->column};
  for (const RecordColumn* c : columns) types.push_back(c->column);
  return "WITH tally_changes (" + parts.names + ") AS (VALUES " + batch_sql::MarkerRows(types, rows) + ") UPDATE " +
         TableOf(layout) + " SET " + parts.assignments + " FROM tally_changes WHERE " + parts.join;
}

// The same change of any number of rows in one statement, each of the
// change's values bound as one list of the rows' texts, which the server
// splits: "UPDATE T SET ... FROM unnest(<list>, ...) AS tally_changes
// (tally_from, tally_0, ...) WHERE ...". Each of the changes' values is a
// text that fits a list.
CBoundSql ListedChange(const RecordLayout& layout, const std::vector<const RecordColumn*>& columns,
                       const std::vector<const KeyChange*>& changes) {
  const ChangeParts parts = PartsOfChange(layout, columns);
  CBoundSql update{"", {}};
  std::string lists;
  for (std::size_t v = 0; v <= columns.size(); ++v) {
    std::vector<const std::string*> texts;
    texts.reserve(changes.size());
    for (const KeyChange* change : changes) texts.push_back(&change->values[v]);
    update.values.push_back(CDbValue::Text(batch_sql::JoinTextList(texts)));
    lists += std::string(v == 0 ? "" : ", ") + batch_sql::kTextListMarker;
  }
  update.text = "UPDATE " + TableOf(layout) + " SET " + parts.assignments + " FROM unnest(" + lists +
                ") AS tally_changes (" + parts.names + ") WHERE " + parts.join;
  return update;
}

bool FitsTextLists(const KeyChange& change) {
  return std::all_of(change.values.begin(), change.values.end(),
                     [](const std::string& value) { return batch_sql::FitsTextList(value); });
}

// The changes of one round: where the store splits lists, those whose texts
// fit them in one statement, which costs the server one pass over the table
// however many rows it changes; the others in as few statements as the
// markers allow. A round's changes meet no key of each other's, so they may
// go in any grouping.
void SendRound(CAccountSetDb& set, const RecordLayout& layout, const std::vector<const RecordColumn*>& columns,
               const std::vector<const KeyChange*>& round) {
  std::vector<const KeyChange*> marked;
  std::vector<const KeyChange*> listed;
  const bool lists = set.Store().SplitsTextLists();
  for (const KeyChange* change : round) (lists && FitsTextLists(*change) ? listed : marked).push_back(change);
  if (!listed.empty()) set.Execute(ListedChange(layout, columns, listed));
  const std::size_t perStatement = std::max<std::size_t>(1, batch_sql::kMostMarkersPerStatement / (columns.size() + 1));
  for (std::size_t first = 0; first < marked.size(); first += perStatement) {
    const std::size_t count = std::min(perStatement, marked.size() - first);
    CBoundSql update{ChangeSql(layout, columns, count), {}};
    for (std::size_t r = first; r < first + count; ++r) {
      for (const std::string& value : marked[r]->values) update.values.push_back(CDbValue::Text(value));
    }
    set.Execute(update);
  }
}

// The changes of the entries before limit, round by round.
void SendChanges(CAccountSetDb& set, const RecordLayout& layout, const std::vector<const RecordColumn*>& columns,
                 const std::vector<KeyChange>& changes, const ChangeRounds& plan, std::size_t limit) {
  std::vector<std::vector<const KeyChange*>> rounds;
  for (std::size_t i = 0; i < changes.size() && changes[i].entry < limit; ++i) {
    const std::size_t round = static_cast<std::size_t>(plan.round[i]);
    if (rounds.size() <= round) rounds.resize(round + 1);
    rounds[round].push_back(&changes[i]);
  }
  for (const std::vector<const KeyChange*>& round : rounds) SendRound(set, layout, columns, round);
}

// The rows whose column holds one of the texts, as their columns of
// selected ("*" or a column) give them: where the store splits lists, those
// of the texts that fit a list in one selection, which costs the server one
// pass over the table however many texts it carries (a selection of a few
// thousand markers costs a pass of its own as the table grows); the others
// in as few selections as the markers allow. A row holds one text, so no
// row comes twice. Each row is handed to take in one record of Rec, which
// takes the columns selected.
template <class Rec>
void ReadRowsHoldingAny(CAccountSetDb& set, const std::string& selected, const std::string& column,
                        const std::vector<std::string>& texts, const std::function<void(const Rec&)>& take) {
  const std::string selection = "select " + selected + " from " + TableOf(Rec::Layout()) + " where " + column;
  Rec row;
  auto read = [&](const CBoundSql& statement) {
    std::unique_ptr<CRowCursor> cursor = set.Store().OpenRows(statement);
    for (; !cursor->IsEOF(); cursor->MoveNext()) {
      cursor->Load(row, Rec::Layout());
      take(row);
    }
  };
  std::vector<const std::string*> marked;
  std::vector<const std::string*> listed;
  const bool lists = set.Store().SplitsTextLists();
  for (const std::string& text : texts) (lists && batch_sql::FitsTextList(text) ? listed : marked).push_back(&text);
  if (!listed.empty()) {
    read({selection + " = ANY(" + batch_sql::kTextListMarker + ")", {CDbValue::Text(batch_sql::JoinTextList(listed))}});
  }
  for (std::size_t first = 0; first < marked.size(); first += batch_sql::kMostMarkersPerStatement) {
    const std::size_t count = std::min(batch_sql::kMostMarkersPerStatement, marked.size() - first);
    CBoundSql statement{selection + " IN (" + batch_sql::Markers(count) + ")", {}};
    for (std::size_t t = first; t < first + count; ++t) statement.values.push_back(CDbValue::Text(*marked[t]));
    read(statement);
  }
}

// The keys of the lines of the entries before limit, by entry (their codes
// are distinct in loose form); nullopt when a line selected carries none of
// the codes in loose form. Of a line only its key and code are read.
template <class Entry, class Line>
std::optional<std::vector<std::vector<std::string>>> LinesByEntry(CAccountSetDb& set,
                                                                  const Renumbered<Entry, Line>& tables,
                                                                  const std::vector<std::string>& entries,
                                                                  std::size_t limit) {
  std::unordered_map<std::string, std::size_t> entryOfCode;
  const std::vector<std::string> codes(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(limit));
  for (std::size_t k = 0; k < limit; ++k) entryOfCode.emplace(LooseForm(codes[k]), k);
  std::vector<std::vector<std::string>> lines(limit);
  bool everyLineClaimed = true;
  const std::string selected = gbk::UpperAscii(Line::Layout().Key().front()->column->name) + ", " + tables.codeColumn;
  ReadRowsHoldingAny<Line>(set, selected, tables.codeColumn, codes, [&](const Line& line) {
    const auto entry = entryOfCode.find(LooseForm(line.*tables.lineCode));
    if (entry == entryOfCode.end()) everyLineClaimed = false;
    else lines[entry->second].push_back(line.IDKey);
  });
  if (!everyLineClaimed) return std::nullopt;
  return lines;
}

// The entries before the first whose new code is wider than its column.
template <class Entry>
std::size_t EntriesWithFittingCodes(const std::vector<std::string>& newCodes) {
  for (std::size_t k = 0; k < newCodes.size(); ++k) {
    if (!FitsKey(Entry::Layout(), newCodes[k])) return k;
  }
  return newCodes.size();
}

// The entries before the first of limit whose change gives a key that a
// row of the table (keyed by key) already holds, but for a row that a
// change before limit renames: the statement one by one fails there on the
// key's uniqueness, so it goes one by one. The store tells which rows hold
// the new keys; a holder counts for every change whose new key has its
// loose form.
template <class Rec>
std::size_t EntriesBeforeHeldKey(CAccountSetDb& set, std::string Rec::*key, const std::vector<KeyChange>& changes,
                                 std::size_t limit) {
  std::vector<std::string> newKeys;
  std::unordered_set<std::string> renamed;
  for (std::size_t i = 0; i < changes.size() && changes[i].entry < limit; ++i) {
    newKeys.push_back(changes[i].To());
    renamed.insert(changes[i].From());
  }
  const std::string column = gbk::UpperAscii(Rec::Layout().Key().front()->column->name);
  std::unordered_set<std::string> heldElsewhere;
  ReadRowsHoldingAny<Rec>(set, column, column, newKeys, [&](const Rec& holder) {
    if (!renamed.contains(holder.*key)) heldElsewhere.insert(LooseForm(holder.*key));
  });
  for (std::size_t i = 0; i < newKeys.size(); ++i) {
    if (heldElsewhere.contains(LooseForm(newKeys[i]))) return changes[i].entry;
  }
  return limit;
}

// The changes of the lines' keys and codes, entry by entry, up to the first
// entry of limit with a new key wider than its column, which limit becomes.
template <class Entry, class Line>
std::vector<KeyChange> LineKeyChanges(const Renumbered<Entry, Line>& tables, const std::vector<std::string>& entries,
                                      const std::vector<std::string>& newCodes,
                                      const std::vector<std::vector<std::string>>& lines, std::size_t& limit) {
  std::vector<KeyChange> changes;
  for (std::size_t k = 0; k < limit; ++k) {
    const std::string& oldCode = entries[k];
    for (const std::string& lineKey : lines[k]) {
      const std::string newKey = NewLineKey(lineKey, oldCode, newCodes[k], tables.usualCodeLength);
      if (!FitsKey(Line::Layout(), newKey)) {
        limit = k;
        std::erase_if(changes, [k](const KeyChange& change) { return change.entry == k; });
        return changes;
      }
      changes.push_back({k, {lineKey, newKey, newCodes[k]}});
    }
  }
  return changes;
}

// Renumbers the first entries as the statements one by one would, in
// statements of many rows, and gives the number of entries renumbered so
// (see PlanRounds and EntriesBeforeHeldKey): none where the first cannot go
// so.
template <class Entry, class Line>
std::size_t RenumberInRounds(CAccountSetDb& set, const Renumbered<Entry, Line>& tables,
                             const std::vector<std::string>& entries, const std::vector<std::string>& newCodes,
                             CMarksOfRenamedLines& marks) {
  std::vector<KeyChange> codeChanges;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    codeChanges.push_back({k, {entries[k], newCodes[k]}});
  }
  const ChangeRounds codeRounds = PlanRounds(codeChanges, EntriesWithFittingCodes<Entry>(newCodes));
  std::size_t limit = codeRounds.firstOneByOne;
  if (limit == 0) return 0;
  const std::optional<std::vector<std::vector<std::string>>> lines = LinesByEntry(set, tables, entries, limit);
  if (!lines) return 0;
  const std::vector<KeyChange> keyChanges = LineKeyChanges(tables, entries, newCodes, *lines, limit);
  const ChangeRounds keyRounds = PlanRounds(keyChanges, limit);
  limit = keyRounds.firstOneByOne;
  if (limit > 0) limit = EntriesBeforeHeldKey(set, tables.entryCode, codeChanges, limit);
  if (limit > 0) limit = EntriesBeforeHeldKey(set, &Line::IDKey, keyChanges, limit);
  if (limit == 0) return 0;
  const RecordLayout& entryLayout = Entry::Layout();
  const RecordLayout& lineLayout = Line::Layout();
  SendChanges(set, entryLayout, {&ColumnOf(entryLayout, tables.codeColumn)}, codeChanges, codeRounds, limit);
  SendChanges(set, lineLayout, {lineLayout.Key().front(), &ColumnOf(lineLayout, tables.codeColumn)}, keyChanges,
              keyRounds, limit);
  if (marks.AnyMarks()) {
    // In the order of the statements one by one, whose effect the rounds have.
    std::vector<LineRename> renames;
    for (std::size_t i = 0; i < keyChanges.size() && keyChanges[i].entry < limit; ++i) {
      renames.push_back({&keyChanges[i].From(), &keyChanges[i].To()});
    }
    marks.RenamedTogether(renames);
  }
  return limit;
}

// Gives the entries, sorted by their codes, the codes that newCodeOf makes
// of their sequence numbers from 1, their lines with them, then sets the
// counter to the last number given: as many entries as can in statements
// of many rows, the others one by one.
template <class Entry, class Line>
bool RenumberSorted(CAccountSetDb& set, CTableCache& cache, const Renumbered<Entry, Line>& tables,
                    const std::vector<std::string>& entries, const NewCodeOf& newCodeOf,
                    const std::string& counterName) {
  std::vector<std::string> newCodes;
  for (const std::string& code : entries) newCodes.push_back(newCodeOf(code, static_cast<int>(newCodes.size()) + 1));
  CMarksOfRenamedLines marks(set, Line::Layout().Table());
  for (std::size_t k = RenumberInRounds(set, tables, entries, newCodes, marks); k < entries.size(); ++k) {
    if (!RenumberEntry(set, cache, tables, entries[k], newCodes[k], marks)) return false;
  }
  CGenericConfigRec counter;
  counter.mainid = counterName;
  counter.subid = "id";
  counter.content = SequenceNumber(static_cast<int>(entries.size()));
  return set.Save(counter) != 0;
}

// Sorts the entries' codes and renumbers the entries, the lines' codes
// indexed meanwhile where there are enough entries to pay for it. Of an
// entry only its code is kept.
template <class Entry, class Line>
bool RenumberEntries(CAccountSetDb& set, CTableCache& cache, const Renumbered<Entry, Line>& tables,
                     std::vector<std::string> entries, const NewCodeOf& newCodeOf, const std::string& counterName) {
  std::stable_sort(entries.begin(), entries.end(), SortsBefore);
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
std::vector<std::string> EntriesDatedFrom(CAccountSetDb& set, CTableCache& cache, const Renumbered<Entry, Line>& tables,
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
  std::vector<std::string> entries;
  CopyIntoWorkingCopy(cache, set, Entry::Layout(), selection, [&](const CMsgHeader& row) {
    const Entry& entry = static_cast<const Entry&>(row);
    if (entry.EnterDate.starts_with(datePrefix)) entries.push_back(entry.*tables.entryCode);
  });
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
  std::vector<std::string> entries;
  CopyIntoWorkingCopy(cache, set, CACVoucherRec::Layout(), selection, [&entries](const CMsgHeader& row) {
    entries.push_back(static_cast<const CACVoucherRec&>(row).ACVCode);
  });
  return RenumberEntries(set, cache, kVouchers, std::move(entries), newCodeOf, "ACVoucher" + year + period);
}

bool ReorderALKCode(CAccountSetDb& set, CTableCache& cache, const std::string& datePrefix) {
  return RenumberJournal(set, cache, kCashJournal, datePrefix, "XJRJ");
}

bool ReorderABKCode(CAccountSetDb& set, CTableCache& cache, const std::string& datePrefix) {
  return RenumberJournal(set, cache, kBankJournal, datePrefix, "YHRJ");
}
