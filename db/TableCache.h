#pragma once
// The table cache: the template database kept open for the whole run, with a
// table recordset for each index of each table that the catalogue gives the
// cache (CacheForm::kSeek), its index current, so that a save is a seek on an
// index that is already open. The posting rules and the ledger commands run
// their statements on its database, read selections through its general
// recordset and use its tables as working copies (db/WorkingCopy.h).
//
// Slots: the cached tables in catalogue order, each taking one slot per index
// (position 0 the key's, then the second key and the short-name key), slots
// numbered from 0 without gaps.
//
// A template table fills the slots of the catalogue table whose name equals,
// byte for byte, its compared name: its name, or, when it holds a "_", what
// follows the first "_" (what precedes it when nothing follows). So "ACBank",
// "Old_ACBank" and "ACBank_" fill ACBank's slots, "A_B_ACBank" and "acbank"
// none; of two that match, the later in the template's order keeps the slots.
//
// Main thread only, like the account sets.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/ChangeNotice.h"
#include "db/RecordIo.h"
#include "platform/Dao.h"
#include "records/Catalog.h"
#include "records/RecordPattern.h"

class CTableCache {
 public:
  // The account-set number of the cache's change messages. No account set
  // has it, so the change broadcast offers them to no client: the cache's
  // rows are working copies, not changes of a set. Notices that take only
  // changes that may reach a client get none (CChangeNotices::Wants).
  static constexpr int32_t kAccountSetNumber = 0;
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

  // Change messages of the saves with notice go to notices.
  explicit CTableCache(CChangeNotices& notices);
  CTableCache(const CTableCache&) = delete;
  CTableCache& operator=(const CTableCache&) = delete;

  // Opens the template at path, creating it with every table of the
  // catalogue when it does not exist; creates each cached table that no
  // template table matches by the name rule; then opens every slot with its
  // index current. CDbError when the file can neither be opened nor created,
  // or a table's index at a slot's position is missing or is not its key.
  void Open(const std::string& path);
  bool IsOpen() const { return m_database.IsOpen(); }
  // Closes the recordsets and the template's database.
  void Close();

  CDaoDatabase& Database() { return m_database; }
  // Runs one statement of the Jet dialect on the template; 1.
  int ExecuteDao(std::string_view jetSql);
  // Where the rules open their selections on the template (read-only
  // snapshots); each closes it first when it is open and leaves it open.
  CDaoRecordset& GeneralRecordset() { return m_generalRecordset; }

  // The slots of the catalogue, from 0; a cached table's slot at index
  // position k, kNoSlot past its indexes or for a table the cache does not seek.
  static std::size_t SlotCount();
  static std::size_t SlotOf(const TableEntry& table, int position);
  // The recordset in a slot; nullptr before Open.
  CDaoRecordset* Slot(std::size_t slot) { return m_slots.at(slot).get(); }
  // The template table that a cached table's saves write to: the one whose
  // recordsets hold its slots, else the table's own name.
  std::string TemplateTableOf(const TableEntry& table) const;

  // Puts the record's row into the cache: 0 when a text is longer than its
  // column (nothing written), else the row of its key is updated (key columns
  // left as stored) or added, and 1. The record keeps its updatetime.
  template <class Rec>
  int Save(const Rec& record) {
    return SaveRow(record, Rec::Layout());
  }
  // The same, then one change message of the row ("TS", the table's code,
  // sendto " ", sendroute "FIRM") with kAccountSetNumber, where the notices
  // want it. A table found by a query (FIFOCost, FILOCost) first stamps the
  // record's updatetime.
  template <class Rec>
  int SaveAndNotify(Rec& record) {
    return SaveRowAndNotify(record, Rec::Layout());
  }

  int SaveRow(const CMsgHeader& record, const RecordLayout& layout);
  int SaveRowAndNotify(CMsgHeader& record, const RecordLayout& layout);
  // SaveRowAndNotify for a row whose key the table most likely lacks (a copy
  // into a table that it emptied): the same row, written without a seek
  // first where the key's index would refuse a key that is there.
  int SaveNewRowAndNotify(CMsgHeader& record, const RecordLayout& layout);

  // While a scope lasts, the template compares texts as its comparison says
  // (platform/GbkCollation.h): a working copy (db/WorkingCopy.h) writes and
  // reads its table's copy of a set's rows as the set compares them, so that
  // keys that the set tells apart stay two rows. Nothing else of the
  // template is used in the scope, and its owner leaves no row written in
  // it behind: every row that outlives a scope was written under the
  // template's own comparison, which its indexes hold after a restart too.
  class CComparisonScope {
   public:
    CComparisonScope(CTableCache& cache, TextComparison comparison);
    ~CComparisonScope();
    CComparisonScope(const CComparisonScope&) = delete;
    CComparisonScope& operator=(const CComparisonScope&) = delete;

   private:
    CDaoDatabase& m_database;
    TextComparison m_earlier;
  };

  // A change packet ("TS", the table's code in msgtype, the row as body):
  // the row of any table with a cache save is saved without notice; any
  // other code, compared byte for byte, stores nothing. 1.
  int SavePacket(const CMsgPacket& packet);
  // Routes a change packet: a UserInfo row ("UR") is saved with notice and
  // without its password; office events ("148") and instant messages ("IM")
  // are not kept by the cache; every other code goes to SavePacket. 1.
  int ApplyChangeToCache(const CMsgPacket& packet);

 private:
  void CreateUnmatchedTables(bool created);
  void AddMissingColumnsOfMatchedTables();
  void OpenSlots(const std::string& templateTable, const TableEntry& table);
  // Whether a save's key is likely new to the table.
  enum class KeyGuess { Unknown, New };
  int SaveAndNotifyAs(CMsgHeader& record, const RecordLayout& layout, KeyGuess guess);
  void WriteRow(const CMsgHeader& record, const RecordLayout& layout, KeyGuess guess);
  void WriteBySeek(const CMsgHeader& record, const RecordLayout& layout, KeyGuess guess);
  void WriteByQuery(const CMsgHeader& record, const RecordLayout& layout);

  CChangeNotices& m_notices;
  CDaoDatabase m_database;
  CDaoRecordset m_generalRecordset{&m_database};
  // The query-form saves' dynaset, reopened by each of them.
  CDaoRecordset m_queryRecordset{&m_database};
  std::vector<std::unique_ptr<CDaoRecordset>> m_slots;
  // Per slot, where its saves write the columns of a layout.
  std::vector<CLayoutPositions> m_slotWritePositions;
  // Per catalogue position, the template table that holds the table's slots.
  std::vector<std::string> m_templateTables;
  // Per catalogue position, whether its saves insert before they seek: the
  // key's index refuses a key that the seek would find.
  std::vector<bool> m_insertsFirst;
};

// The name by which a template table is matched with the catalogue.
std::string_view ComparedTableName(std::string_view templateTable);
