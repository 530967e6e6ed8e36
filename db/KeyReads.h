#pragma once
// The finds by key of a store, each kind of key select prepared once per
// table and shape (db/RowAccess.h: KeySelectShape) and run again with the
// record's key values bound; the result's columns are matched to the
// record's layout once per statement, not per read. What a find loads is
// what the store's recordsets load, column for column.
//
// A kept statement is dropped when it can no longer be right: the store
// calls Forget() when its database is replaced, its connection opened again
// or a statement changes the tables' definitions; a statement of a
// connection that is no longer the store's, or that failed, is prepared
// anew; the columns are matched again when the file's schema changed under
// the statement or the result has another number of columns.
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "db/AccountSetStore.h"
#include "db/RowAccess.h"

class CDaoDatabase;
class CDaoPreparedRead;
class CDatabase;
class COdbcPreparedRead;

struct KeySelectShapeHash {
  std::size_t operator()(const KeySelectShape& shape) const;
};

// True for a statement that may change the definition of a table (CREATE,
// DROP, ALTER as its first word), after which kept statements are dropped.
bool ChangesSchema(std::string_view sql);

// The kept statements of one store, by shape; dropped all at once when
// there are more than a store's tables and keys ever need.
template <class Entry>
class CKeySelectCache {
 public:
  Entry* Find(const KeySelectShape& shape) {
    auto found = m_entries.find(shape);
    return found == m_entries.end() ? nullptr : found->second.get();
  }
  Entry& Keep(const KeySelectShape& shape, std::unique_ptr<Entry> entry) {
    if (m_entries.size() >= kMaxEntries) m_entries.clear();
    return *(m_entries[shape] = std::move(entry));
  }
  void Drop(const KeySelectShape& shape) { m_entries.erase(shape); }
  void Clear() { m_entries.clear(); }
  std::size_t Size() const { return m_entries.size(); }

 private:
  static constexpr std::size_t kMaxEntries = 2048;
  std::unordered_map<KeySelectShape, std::unique_ptr<Entry>, KeySelectShapeHash> m_entries;
};

// The finds of a store kept in a database file, and its saves.
class CFileKeyReads {
 public:
  explicit CFileKeyReads(CDaoDatabase& database);
  ~CFileKeyReads();

  // Loads the row that the record's key of that kind selects, as
  // record_io::LoadDao loads it; false (the record unchanged) when there is none.
  bool Find(CMsgHeader& record, const RecordLayout& layout, RowKey key);
  // Writes the record as a dynaset over its primary key select writes it:
  // into the first row that the select finds, every column of the file's
  // table but the key's, else into a new row, every column of the file's
  // table; the record's columns that the table lacks are left out.
  void Save(const CMsgHeader& record, const RecordLayout& layout);
  // Save for a row whose key the table most likely lacks: the same outcome,
  // the row inserted without a find first where the table's unique index
  // over the key refuses a key exactly when the find would find it.
  void SaveNew(const CMsgHeader& record, const RecordLayout& layout);
  void Forget();
  std::size_t KeptStatements() const { return m_cache.Size(); }
  std::size_t KeptSaves() const { return m_saves.Size(); }

 private:
  struct Entry;
  struct SaveEntry;
  Entry& Prepared(const KeySelectValues& select, const CMsgHeader& record, const RecordLayout& layout);
  SaveEntry& PreparedSave(const KeySelectValues& select, const CMsgHeader& record, const RecordLayout& layout);
  SaveEntry* InsertingFirst(const CMsgHeader& record, const RecordLayout& layout);

  CDaoDatabase& m_database;
  CKeySelectCache<Entry> m_cache;
  CKeySelectCache<SaveEntry> m_saves;
};

// The finds of a store kept on an ODBC data source.
class COdbcKeyReads {
 public:
  explicit COdbcKeyReads(CDatabase& database);
  ~COdbcKeyReads();

  // Loads the row that the record's key of that kind selects, as
  // record_io::LoadOdbc loads it; false (the record unchanged) when there is none.
  bool Find(CMsgHeader& record, const RecordLayout& layout, RowKey key);
  // The finds at the places reads in one statement (PostgreSQL), each
  // loading what Find would: every find's key select, cut to its first row,
  // joined to one row of result, its columns behind a column that tells
  // whether it found one; a key part that takes a value of an earlier find
  // of the statement compares with that find's row, as Find would with the
  // value loaded. Kept prepared per sequence of shapes.
  // rowRead, when given, hears of every find whose key the statement had
  // whole (its sources found): how many rows its select matches (0, 1, or 2
  // for more), the texts of its part of the row, its layout's columns at
  // positions.
  using TogetherRowRead = std::function<void(const RowFind& find, int matched, const std::vector<int>& positions,
                                             std::span<const std::string> texts)>;
  void FindTogether(std::span<RowFind> finds, const std::vector<std::size_t>& reads,
                    const TogetherRowRead& rowRead = {});
  // The layout columns' positions in the rows that the kept find of the
  // shape last loaded (-1: not loaded), alone or with others; nullptr when
  // none was loaded nor learnt (LearnLoadedPositions).
  const std::vector<int>* LoadedPositions(const KeySelectShape& shape);
  // The LoadedPositions of the find of the record's key, learnt where
  // unknown by running the find for its result's columns alone, whether it
  // finds a row or not; the record unchanged.
  const std::vector<int>* LearnLoadedPositions(const CMsgHeader& record, const RecordLayout& layout, RowKey key);
  void Forget();
  std::size_t KeptStatements() const { return m_cache.Size() + m_together.size(); }
  // The statements of finds sent to the server since the store opened (the
  // finds read together as one), for tests of which finds need the server.
  std::size_t FindsSent() const { return m_findsSent; }

 private:
  struct Entry;
  struct TogetherEntry;
  template <class Work>
  bool Read(const CMsgHeader& record, const RecordLayout& layout, RowKey key, Work work);
  TogetherEntry& PreparedTogether(const CBoundSql& sql, const std::string& signature);

  CDatabase& m_database;
  CKeySelectCache<Entry> m_cache;
  std::vector<std::string> m_rowTexts;
  // The statements of finds read together, by their shapes in order.
  std::unordered_map<std::string, std::unique_ptr<TogetherEntry>> m_together;
  std::size_t m_findsSent = 0;
  // The positions that finds read together found for their shapes.
  std::unordered_map<KeySelectShape, std::vector<int>, KeySelectShapeHash> m_togetherPositions;
  // The positions that LearnLoadedPositions learnt for their shapes.
  std::unordered_map<KeySelectShape, std::vector<int>, KeySelectShapeHash> m_learntPositions;
};
