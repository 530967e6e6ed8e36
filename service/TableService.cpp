#include "service/TableService.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "business/BookNumbers.h"
#include "db/UnpostedLines.h"
#include "db/ReadAhead.h"
#include "db/RequestTransaction.h"

namespace {

// The tables that a dispatch serves: every built one, or those with a key of
// the kind asked for.
const BuiltRecord* FindServed(std::string_view code, RowKey key) {
  const BuiltRecord* table = FindBuiltTable(code);
  if (table == nullptr) return nullptr;
  const TableEntry& entry = table->layout().Table();
  if (key == RowKey::Second && entry.secondKey.empty()) return nullptr;
  if (key == RowKey::ShortName && entry.shortNameKey.empty()) return nullptr;
  return table;
}

// The record that reads of the table fill, one per table and thread, kept
// from read to read: a record of the larger tables takes kilobytes, and
// making and freeing one per read was a few percent of the main thread's
// reads. Unpack sets the header and every column, and a read keeps no
// record, so nothing of an earlier read remains in it.
CMsgHeader& RecordForRead(const BuiltRecord& table, std::unique_ptr<CMsgHeader>& unlisted) {
  const std::span<const BuiltRecord> tables = BuiltRecords();
  thread_local std::vector<std::unique_ptr<CMsgHeader>> kept(tables.size());
  const std::less<const BuiltRecord*> before;
  const bool listed = !before(&table, tables.data()) && before(&table, tables.data() + tables.size());
  std::unique_ptr<CMsgHeader>& record = listed ? kept[static_cast<std::size_t>(&table - tables.data())] : unlisted;
  if (!record) record = table.make();
  return *record;
}

bool DispatchReadBy(RowKey key, const CMsgPacket& request, CAccountSetDb* accountSet, CMsgPacket& reply) {
  const BuiltRecord* table = FindServed(request.msgtype, key);
  return table != nullptr && CTableService::Read(*table, key, request, *accountSet, reply);
}

void MarkReadReply(CMsgPacket& reply, const char* dest) {
  reply.msgtype = "WT2";
  reply.msgcode = "R2";
  reply.dest = dest;
}

}  // namespace

std::unique_ptr<CMsgHeader> DecodeRecord(const BuiltRecord& table, const CMsgPacket& request) {
  std::unique_ptr<CMsgHeader> record = table.make();
  record_ops::Unpack(*record, table.layout(), request);
  return record;
}

// The rules of one table around one request: the stored row is read once,
// before anything is written, and only when the table has rules. A write
// whose table's rules name the rows that they will read finds those with the
// stored row where the set reads several finds in one round trip; they then
// answer the rules' finds of them, as the set's read-ahead does, for as long
// as the write runs. A write of a posted line finds the line's mark of a
// line stored unposted with them: the rules see such a line as not stored
// (it is posted as written for the first time, with nothing undone), and the
// write takes the mark away.
class CTableRuleRun {
 public:
  enum class Change { kWrite, kDelete };

  CTableRuleRun(const CTableChangeCall& call, const BuiltRecord& table, Change change)
      : m_call(call),
        m_entry(table.layout().Table()),
        m_context(call.accountSet, call.requester, call.transaction, call.request.reject) {
    if (!RulesRun()) return;
    m_stored = DecodeRecord(table, call.request);
    const bool write = change == Change::kWrite;
    if (write && m_call.rules->PostsLines(m_entry)) {
      m_unpostedMark = UnpostedLineMark(call.accountSet, m_entry, LineKeyOf(*m_stored, table.layout()));
    }
    const FindsWithStored* withStored = write ? m_call.rules->FindsWithStoredOf(m_entry) : nullptr;
    if ((withStored == nullptr && !m_unpostedMark) || !call.accountSet.Store().ReadsFindsTogether()) {
      if (!call.accountSet.FindRow(*m_stored, table.layout(), RowKey::Primary)) m_stored.reset();
      if (m_unpostedMark && !call.accountSet.FindByKey(*m_unpostedMark)) m_unpostedMark.reset();
    } else {
      FindTogether(withStored, table.layout());
    }
    if (m_unpostedMark) m_stored.reset();
  }

  // Whether the table has rules and they run for this request.
  bool RulesRun() const { return m_call.rules != nullptr && m_call.rules->HasRules(m_entry); }

  // The outcome of the phase's rules, or nothing when they all allow.
  std::optional<TableChange> Refusal(RulePhase phase, CMsgHeader& record) const {
    if (m_call.rules == nullptr) return std::nullopt;
    const CRuleCall ruleCall{record, m_stored.get(), m_call.request, m_context};
    switch (m_call.rules->Run(m_entry, phase, ruleCall)) {
      case RuleOutcome::kAllow: return std::nullopt;
      case RuleOutcome::kRefuse: return TableChange::kRefused;
      case RuleOutcome::kCommitAndRefuse: return TableChange::kRefusedKeepingWrites;
    }
    return TableChange::kRefused;
  }

  // Once the line is written with its rules, its posting is on record.
  void ForgetUnposted() const {
    if (m_unpostedMark) m_call.accountSet.DeleteByKey(*m_unpostedMark);
  }

 private:
  void FindTogether(const FindsWithStored* withStored, const RecordLayout& layout) {
    m_readAhead.emplace(m_call.accountSet.Store());
    std::vector<RowFind> finds = {{m_stored.get(), &layout, RowKey::Primary}};
    if (withStored != nullptr) m_foundWithStored = (*withStored)(*m_stored, finds);
    const std::size_t markFind = finds.size();
    if (m_unpostedMark) finds.push_back({&*m_unpostedMark, &CGenericConfigRec::Layout(), RowKey::Primary});
    m_call.accountSet.FindRows(finds);
    if (!finds.front().found) m_stored.reset();
    if (m_unpostedMark && !finds[markFind].found) m_unpostedMark.reset();
  }

  const CTableChangeCall& m_call;
  const TableEntry& m_entry;
  CRuleContext m_context;
  std::optional<CReadAhead> m_readAhead;
  std::unique_ptr<CRowsFoundWithStored> m_foundWithStored;
  std::unique_ptr<CMsgHeader> m_stored;
  // The mark of the line as stored unposted, where one is stored.
  std::optional<CGenericConfigRec> m_unpostedMark;
};

// A write that skips the rules of a posted line table and stores a line
// where none was stored marks it as stored unposted: its balances have not
// moved. One written over a stored line keeps the stored line's mark, or the
// posting on record of the line that it replaces.
bool StoresLineUnposted(const CTableChangeCall& call, const BuiltRecord& table) {
  if (call.skippedRules == nullptr || !call.skippedRules->PostsLines(table.layout().Table())) return false;
  std::unique_ptr<CMsgHeader> stored = DecodeRecord(table, call.request);
  return call.accountSet.FindRow(*stored, table.layout(), RowKey::Primary) == 0;
}

// The mark of a deleted line goes with it.
void ForgetDeletedLine(const CTableChangeCall& call, const TableEntry& table, const CMsgHeader& record,
                       const RecordLayout& layout) {
  const CTableRules* rules = call.rules != nullptr ? call.rules : call.skippedRules;
  if (rules != nullptr && rules->PostsLines(table)) ForgetUnposted(call.accountSet, table, LineKeyOf(record, layout));
}

// While a client's write runs its table's rules, every row that it saves
// (its record and what the rules post) keeps the books' numbers in range
// (business/BookNumbers.h); a row beyond it throws before it is written.
class CBookNumbersWatch {
 public:
  CBookNumbersWatch(CAccountSetDb& set, bool watching) : m_set(set) {
    if (watching) m_set.SetSaveCheck(CheckBookNumbers);
  }
  ~CBookNumbersWatch() { m_set.SetSaveCheck({}); }
  CBookNumbersWatch(const CBookNumbersWatch&) = delete;
  CBookNumbersWatch& operator=(const CBookNumbersWatch&) = delete;

 private:
  CAccountSetDb& m_set;
};

const BuiltRecord* FindBuiltTable(std::string_view code) { return FindBuiltRecordByCode(code); }

bool CTableService::DispatchRead(const CMsgPacket& request, CAccountSetDb* accountSet, CMsgPacket& reply) {
  return DispatchReadBy(RowKey::Primary, request, accountSet, reply);
}

bool CTableService::DispatchReadS(const CMsgPacket& request, CAccountSetDb* accountSet, CMsgPacket& reply) {
  return DispatchReadBy(RowKey::Second, request, accountSet, reply);
}

bool CTableService::DispatchReadT(const CMsgPacket& request, CAccountSetDb* accountSet, CMsgPacket& reply) {
  return DispatchReadBy(RowKey::ShortName, request, accountSet, reply);
}

bool CTableService::Read(const BuiltRecord& table, RowKey key, const CMsgPacket& request, CAccountSetDb& accountSet,
                         CMsgPacket& reply) {
  const RecordLayout& layout = table.layout();
  std::unique_ptr<CMsgHeader> unlisted;
  CMsgHeader& record = RecordForRead(table, unlisted);
  record_ops::Unpack(record, layout, request);
  if (!accountSet.FindRow(record, layout, key)) {
    MarkReadReply(reply, "N");
    return false;
  }
  record_ops::Pack(record, layout, reply);
  MarkReadReply(reply, "Y");
  return true;
}

namespace {

// The saves of a client's write or delete and of its rules wait in a write
// batch (db/AccountSetStore.h) and reach the store together, mostly at its
// end. The batch ends before the change's outcome is known to the caller, so
// that a save that fails raises its database error from here, as the save
// itself would have: the request fails, whatever the outcome would have
// been.
TableChange InWriteBatch(CAccountSetDb& set, const std::function<TableChange()>& change) {
  CWriteBatch batch(set.Store());
  const TableChange done = change();
  batch.End();
  return done;
}

TableChange WriteWithRules(const CTableChangeCall& call, const BuiltRecord& table, CMsgHeader& record) {
  const RecordLayout& layout = table.layout();
  CTableRuleRun rules(call, table, CTableRuleRun::Change::kWrite);
  try {
    CBookNumbersWatch watch(call.accountSet, rules.RulesRun());
    if (rules.RulesRun()) CheckBookNumbers(record, layout);
    if (auto refusal = rules.Refusal(RulePhase::kBeforeWrite, record)) return *refusal;
    const bool storesUnposted = StoresLineUnposted(call, table);
    if (!call.accountSet.SaveRow(record, layout)) return TableChange::kRefused;
    if (storesUnposted) NoteStoredUnposted(call.accountSet, layout.Table(), LineKeyOf(record, layout));
    if (auto refusal = rules.Refusal(RulePhase::kAfterWrite, record)) return *refusal;
    rules.ForgetUnposted();
  } catch (const CNumberBeyondBooks&) {
    return TableChange::kRefused;  // rolled back with the request
  }
  return TableChange::kDone;
}

TableChange DeleteWithRules(const CTableChangeCall& call, const BuiltRecord& table, CMsgHeader& record) {
  CTableRuleRun rules(call, table, CTableRuleRun::Change::kDelete);
  if (auto refusal = rules.Refusal(RulePhase::kBeforeDelete, record)) return *refusal;
  call.accountSet.DeleteRows(record, table.layout());
  ForgetDeletedLine(call, table.layout().Table(), record, table.layout());
  return TableChange::kDone;
}

}  // namespace

TableChange WriteTableRow(const CTableChangeCall& call) {
  const BuiltRecord* table = FindBuiltTable(call.request.msgtype);
  if (table == nullptr) return TableChange::kRefused;
  std::unique_ptr<CMsgHeader> record = DecodeRecord(*table, call.request);
  return InWriteBatch(call.accountSet, [&] { return WriteWithRules(call, *table, *record); });
}

TableChange DeleteTableRows(const CTableChangeCall& call) {
  const BuiltRecord* table = FindBuiltTable(call.request.msgtype);
  if (table == nullptr) return TableChange::kRefused;
  std::unique_ptr<CMsgHeader> record = DecodeRecord(*table, call.request);
  return InWriteBatch(call.accountSet, [&] { return DeleteWithRules(call, *table, *record); });
}

CMsgPacket MissingRowReply() {
  CMsgPacket reply;
  MarkReadReply(reply, "N");
  return reply;
}

CMsgPacket MakeDoneReply(const CMsgPacket& request, const char* replyCode, bool done) {
  CMsgPacket reply;
  reply.msgtype = request.msgtype;
  reply.reject = request.reject;
  reply.logtime = request.logtime;
  reply.msgcode = replyCode;
  reply.dest = done ? "Y" : "N";
  return reply;
}
