#pragma once
// The read-ahead of a command that knows which rows it will find: the rows of
// many primary keys are read in a few selections (CReadAhead::Read), and the
// finds by those keys are answered from memory, with the answer that the
// find's own select would give, instead of one round trip each.
//
// On PostgreSQL (COdbcReadAhead) a selection of keys of one shape joins the
// table to the list of the keys' values, comparing each part as the find's
// condition does: at most batch_sql::kMostMarkersPerStatement values a
// statement as markers, or, for more keys than that, as many as there are in
// one statement that binds one list of texts per key part (keys of texts
// alone). Each row read is attributed to the
// key that selects it by comparing its key columns with the key's bound values by bytes (texts), as whole numbers or as
// doubles, which is how the server compares them; an empty text part is matched by "" and " ". What a key then holds:
//   - one row: a find of that key loads it, as the find's select loads its
//     first row;
//   - no row: the selection covered the key and found none, so the find
//     finds none;
//   - more rows (an empty text part matched "" and " "): not known, the find
//     goes to the server.
// A key whose text part is " " where a known key has that part empty selects
// no row that the other does not: it has none where that one has none, and
// that one's row where the row holds " " there; otherwise it is asked.
// A row that no key of the selection claims means that the server compares
// otherwise: that table is read ahead no more and its finds go to the server.
//
// The rows stay what the server holds while the store writes: a save of a
// key read ahead updates its row as the server stores it (what a find reads
// back of the saved values) or makes it, a delete by the key leaves it with
// no row; a key of another shape that may select a row so touched is known
// no more, a save or delete whose key holds a NaN ends the table's
// read-ahead, and any other statement, a
// rollback or a reconnect ends all of it. Waiting saves of a write batch are
// answered first by the store (db/OdbcRowWrites.h); the read-ahead already
// holds them, since it follows the saves as they are made. A delete of a key
// that the read-ahead knows to have no row, and that no waiting save may
// meet, is not sent at all: it would delete nothing.
//
// Keys that share their first parts may instead be read as every row of that
// prefix, one selection: where the server compares the key columns as the
// read-ahead does (texts of no fixed width in the database's collation,
// which compares bytes), a key of the prefix that no row has has none.
//
// The read-ahead lives for the scope of the outermost CReadAhead. Other
// stores keep nothing ahead: a file's finds cost no round trip.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "db/AccountSetStore.h"
#include "db/RowAccess.h"

class CDatabase;
class CRecordset;

// A read-ahead of a store for the length of a scope.
class CReadAhead : public CStoreScope<&CAccountSetStore::BeginReadAhead, &CAccountSetStore::EndReadAhead> {
 public:
  using CStoreScope::CStoreScope;

  // Reads ahead the rows of the records' primary keys; where they all share
  // their first prefixParts parts, the store may read every row of those
  // instead, in one selection.
  template <class Rec>
  void Read(const std::vector<Rec>& keys, std::size_t prefixParts = 0) {
    std::vector<const CMsgHeader*> records;
    records.reserve(keys.size());
    for (const Rec& key : keys) records.push_back(&key);
    m_store.ReadAhead(Rec::Layout(), records, prefixParts);
  }
};

class COdbcReadAhead {
 public:
  enum class Answer { kUnknown, kFound, kMissing };

  void Begin() { ++m_depth; }
  void End();
  bool Active() const { return m_depth > 0; }

  // Reads the rows of the keys ahead (inside a scope only): with
  // prefixParts, every row of the keys' first prefixParts parts where they
  // share them. Database errors reach the caller, the table then read ahead
  // no more.
  void Read(CDatabase& database, const RecordLayout& layout, const std::vector<const CMsgHeader*>& keys,
            std::size_t prefixParts);
  // A find by the select's key: kFound with the row loaded into the record,
  // kMissing, or kUnknown where the find must go to the server.
  Answer Find(CMsgHeader& record, const RecordLayout& layout, const KeySelectValues& select) const;
  // What a find by a primary key got from the server: how many rows its
  // select matches (0, 1, or 2 for more), and the texts of the row that it
  // read (a row load's, the layout's columns at positions).
  struct FoundByServer {
    const RecordLayout* layout;
    KeySelectValues select;
    int matched;
    std::vector<int> positions;
    std::vector<std::string> texts;
  };
  // The finds of one statement, known from then on (a key of more rows as one
  // to ask the server of). A row whose key its select would not claim means
  // that the server compares otherwise: nothing more of its table is learnt
  // while the scope lasts.
  void Learn(std::vector<FoundByServer> finds);
  // Whether the primary key select is known to select no row.
  bool KnowsMissing(const KeySelectValues& select) const;
  // The record was saved by its primary key (select) / the rows of the key
  // were deleted.
  void Saved(const CMsgHeader& record, const RecordLayout& layout, const KeySelectValues& select);
  void Deleted(const KeySelectValues& select);
  // Everything read ahead is dropped; the scope goes on.
  void Drop() { m_tables.clear(); }

  // The finds answered from memory since the store opened, for tests.
  std::size_t Answered() const { return m_answered; }

 private:
  // What is known of one key: its one row's texts (as a row load reads
  // them), that it has none, or that the server must be asked (it selects
  // more than one row, or a write may have changed what it selects).
  struct Known {
    enum class State { kRow, kNoRow, kAsk } state;
    std::vector<std::string> texts;
  };
  // The keys of one shape (its empty text parts) of a table, by their bytes.
  using KnownKeys = std::unordered_map<std::string, Known>;
  struct Table {
    enum class ByBytes { kUnknown, kYes, kNo };
    const RecordLayout* layout = nullptr;
    std::vector<int> positions;  // per layout column, its row text (-1: none)
    std::size_t textCount = 0;   // the row texts that a row load reads
    std::unordered_map<uint32_t, KnownKeys> shapes;
    // The prefixes read whole: their number of parts and their bytes.
    std::vector<std::pair<std::size_t, std::string>> prefixes;
    ByBytes byBytes = ByBytes::kUnknown;
  };

  Table* Tracked(const KeySelectValues& select);
  const Known* KnownOf(const KeySelectValues& select) const;
  // What a key known under a wider shape tells of this one (bytes: its values'), or nullptr.
  const Known* KnownOfWiderKey(const Table& table, const KeySelectValues& select, const std::string& bytes) const;
  // A save or delete of this key: what keys of other shapes knew of the rows
  // that it may touch is dropped; the keys of its shape, or nullptr when the
  // table is not read ahead (any more).
  KnownKeys* Touched(const KeySelectValues& select, const CMsgHeader* saved);
  void TouchOtherShape(const Table& table, Known& other, const KeySelectValues& select, const CMsgHeader* saved);
  bool ReadShape(CDatabase& database, Table& table, uint32_t shape, const std::vector<KeySelectValues>& selects);
  bool ReadSelection(CDatabase& database, Table& table, uint32_t shape, const std::vector<const KeySelectValues*>& keys,
                     bool asLists);
  bool ReadPrefix(CDatabase& database, Table& table, const std::vector<const CMsgHeader*>& keys, std::size_t parts);
  bool ComparesByBytes(CDatabase& database, Table& table);
  void TakeColumns(Table& table, CRecordset& rows);
  void TakeColumns(Table& table, const std::vector<int>& positions, std::size_t textCount);
  bool Covers(const Table& table, const KeySelectValues& select) const;

  int m_depth = 0;
  std::unordered_map<const TableEntry*, Table> m_tables;
  std::unordered_set<const TableEntry*> m_comparedOtherwise;  // learns nothing of them
  mutable std::size_t m_answered = 0;
};
