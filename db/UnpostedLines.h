#pragma once
// The lines of posted voucher types that are stored without their posting:
// a write whose rexmit is "0" runs no rule, so the line that it stores where
// none was stored has changed no balance. The books cannot tell such a line
// from a posted one (an issue line's posting leaves no row keyed by the
// line, and a receipt line's cost layers are purged once used up), so the
// set keeps a mark per such line, a GenericConfig row, from that write until
// the line is written with its rules or deleted. A line marked so is posted
// by its next write with rules as a line written for the first time, with
// nothing undone.
//
// A mark exists for exactly the stored lines that no posting has touched, so
// every path of the server that renames, copies or deletes lines takes their
// marks with them: the deletes of a voucher's lines (DeleteLinesUnderCode),
// the renumberings (CMarksOfRenamedLines) and the copies of some tables into
// another set (DropMarksOfMissingLines). Clients' own statements touch no
// mark.
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "db/AccountSetDb.h"
#include "records/Catalog.h"
#include "records/system/CGenericConfigRec.h"

// The key of the mark of the line keyed idKey in lineTable: its mainid is
// "Unposted" + the table's code + ":" + the start of the key, its subid the
// rest, empty for a key that fits the mainid (a find of an empty subid also
// meets a stored blank, so the rest of a key is never one blank alone: the
// key's last character before the blank joins it). So a mark's key is one
// line's key alone on every kind of set; on a data source, which stores an
// empty key as one blank, the keys "" and " " are one line's. Nothing for a
// key wider than a line's key column, which no stored line has. Marks that
// earlier versions stored keep their keys, but for that of a key whose rest
// was one blank, which the key without the blank shared and which is now
// that key's alone.
std::optional<CGenericConfigRec> UnpostedLineMark(CAccountSetDb& set, const TableEntry& lineTable,
                                                  const std::string& idKey);

// The line's key: its first column, IDKey in every posted line table.
const std::string& LineKeyOf(const CMsgHeader& line, const RecordLayout& lineLayout);

// Whether the set marks any line of lineTable as stored unposted (one
// selection, so that a walk of many lines finds their marks only then).
bool HoldsUnpostedLines(CAccountSetDb& set, const TableEntry& lineTable);
// Its selection, of which only the first row is read: it asks for that row
// alone where the store takes "limit" (takesLimit).
CBoundSql FirstUnpostedMarkSelection(const TableEntry& lineTable, bool takesLimit);
bool IsStoredUnposted(CAccountSetDb& set, const TableEntry& lineTable, const std::string& idKey);
void NoteStoredUnposted(CAccountSetDb& set, const TableEntry& lineTable, const std::string& idKey);
void ForgetUnposted(CAccountSetDb& set, const TableEntry& lineTable, const std::string& idKey);

// Deletes the lines of lineLayout's table whose code column (its second)
// holds code (an empty code matches "" and " "), and their marks.
void DeleteLinesUnderCode(CAccountSetDb& set, const RecordLayout& lineLayout, const std::string& code);

// A line's key before and after a rename.
struct LineRename {
  const std::string* from;
  const std::string* to;
};

// The marks of the lines of one table that a command renames: told each
// rename in the order in which the renames take effect, it moves the old
// key's mark to the new key, and drops a mark that it finds under a new key
// of a line that had none (no line holds that key until the rename).
// Renames of a table without marks cost nothing; otherwise the finds go only
// to the keys that may be marked.
class CMarksOfRenamedLines {
 public:
  CMarksOfRenamedLines(CAccountSetDb& set, const TableEntry& lineTable);

  // Whether the table holds any mark (when not, the renames need not be told).
  bool AnyMarks() const { return !m_mayBeMarked.empty(); }
  void Renamed(const std::string& oldKey, const std::string& newKey);
  // Many renames, in their order: the marks of their keys are read ahead and
  // their saves and deletes go in write batches, a few thousand renames at a
  // time.
  void RenamedTogether(const std::vector<LineRename>& renames);

 private:
  static std::size_t LooseFormHash(const std::string& key);
  bool MayBeMarked(const std::string& key) const;

  CAccountSetDb& m_set;
  const TableEntry& m_table;
  // The hashes of the loose forms (msg/TextHelpers.h) of the keys of the
  // marks stored and moved: a key that the set's comparison matches with a
  // mark's has one of these (and a key of another form that shares a hash
  // costs only a find).
  std::unordered_set<std::size_t> m_mayBeMarked;
};

// Deletes the marks whose lines the set does not hold: after a copy of some
// of another set's tables, which may bring marks without their lines.
void DropMarksOfMissingLines(CAccountSetDb& set);
