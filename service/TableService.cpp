#include "service/TableService.h"

#include <memory>
#include <optional>

#include "db/ChangeNotice.h"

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

int DispatchReadBy(RowKey key, const CMsgPacket& request, CAccountSetDb* accountSet, CMsgPacket& reply) {
  const BuiltRecord* table = FindServed(request.msgtype, key);
  return table ? CTableService::Read(*table, key, request, *accountSet, reply) : 0;
}

void MarkReadReply(CMsgPacket& reply, const char* dest) {
  reply.msgtype = "WT2";
  reply.msgcode = "R2";
  reply.dest = dest;
}

RowKey ReadRoad(const std::string& src) {
  if (src == "ReadS") return RowKey::Second;
  if (src == "ReadT") return RowKey::ShortName;
  return RowKey::Primary;
}

}  // namespace

std::unique_ptr<CMsgHeader> DecodeRecord(const BuiltRecord& table, const CMsgPacket& request) {
  std::unique_ptr<CMsgHeader> record = table.make();
  record_ops::Unpack(*record, table.layout(), request);
  return record;
}

// The rules of one table around one request: the stored row is read once,
// before anything is written, and only when the table has rules.
class CTableRuleRun {
 public:
  CTableRuleRun(const CTableChangeCall& call, const BuiltRecord& table)
      : m_call(call),
        m_entry(table.layout().Table()),
        m_context(call.accountSet, call.requester, call.transaction, call.request.reject) {
    if (m_call.rules == nullptr || !m_call.rules->HasRules(m_entry)) return;
    m_stored = DecodeRecord(table, call.request);
    if (!call.accountSet.FindRow(*m_stored, table.layout(), RowKey::Primary)) m_stored.reset();
  }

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

 private:
  const CTableChangeCall& m_call;
  const TableEntry& m_entry;
  CRuleContext m_context;
  std::unique_ptr<CMsgHeader> m_stored;
};

const BuiltRecord* FindBuiltTable(std::string_view code) { return FindBuiltRecordByCode(code); }

int CTableService::DispatchRead(const CMsgPacket& request, CAccountSetDb* accountSet, CMsgPacket& reply) {
  return DispatchReadBy(RowKey::Primary, request, accountSet, reply);
}

int CTableService::DispatchReadS(const CMsgPacket& request, CAccountSetDb* accountSet, CMsgPacket& reply) {
  return DispatchReadBy(RowKey::Second, request, accountSet, reply);
}

int CTableService::DispatchReadT(const CMsgPacket& request, CAccountSetDb* accountSet, CMsgPacket& reply) {
  return DispatchReadBy(RowKey::ShortName, request, accountSet, reply);
}

int CTableService::DispatchWrite(const CMsgPacket& request, CAccountSetDb* accountSet) {
  const BuiltRecord* table = FindBuiltTable(request.msgtype);
  return table ? Write(*table, request, *accountSet) : 0;
}

int CTableService::DispatchDelete(const CMsgPacket& request, CAccountSetDb* accountSet) {
  const BuiltRecord* table = FindBuiltTable(request.msgtype);
  return table ? Delete(*table, request, *accountSet) : 0;
}

int CTableService::Read(const BuiltRecord& table, RowKey key, const CMsgPacket& request, CAccountSetDb& accountSet,
                        CMsgPacket& reply) {
  const RecordLayout& layout = table.layout();
  auto record = table.make();
  record_ops::Unpack(*record, layout, request);
  if (!accountSet.FindRow(*record, layout, key)) {
    MarkReadReply(reply, "N");
    return 0;
  }
  record_ops::Pack(*record, layout, reply);
  MarkReadReply(reply, "Y");
  return 1;
}

int CTableService::Write(const BuiltRecord& table, const CMsgPacket& request, CAccountSetDb& accountSet) {
  const RecordLayout& layout = table.layout();
  auto record = table.make();
  record_ops::Unpack(*record, layout, request);
  return accountSet.SaveRow(*record, layout);
}

int CTableService::Delete(const BuiltRecord& table, const CMsgPacket& request, CAccountSetDb& accountSet) {
  const RecordLayout& layout = table.layout();
  auto record = table.make();
  record_ops::Unpack(*record, layout, request);
  return accountSet.DeleteRows(*record, layout);
}

TableChange WriteTableRow(const CTableChangeCall& call) {
  const BuiltRecord* table = FindBuiltTable(call.request.msgtype);
  if (table == nullptr) return TableChange::kRefused;
  const RecordLayout& layout = table->layout();
  std::unique_ptr<CMsgHeader> record = DecodeRecord(*table, call.request);
  CTableRuleRun rules(call, *table);
  if (auto refusal = rules.Refusal(RulePhase::kBeforeWrite, *record)) return *refusal;
  if (!call.accountSet.SaveRow(*record, layout)) return TableChange::kRefused;
  if (auto refusal = rules.Refusal(RulePhase::kAfterWrite, *record)) return *refusal;
  return TableChange::kDone;
}

TableChange DeleteTableRows(const CTableChangeCall& call) {
  const BuiltRecord* table = FindBuiltTable(call.request.msgtype);
  if (table == nullptr) return TableChange::kRefused;
  const RecordLayout& layout = table->layout();
  std::unique_ptr<CMsgHeader> record = DecodeRecord(*table, call.request);
  CTableRuleRun rules(call, *table);
  if (auto refusal = rules.Refusal(RulePhase::kBeforeDelete, *record)) return *refusal;
  call.accountSet.DeleteRows(*record, layout);
  return TableChange::kDone;
}

CMsgPacket MissingRowReply() {
  CMsgPacket reply;
  MarkReadReply(reply, "N");
  return reply;
}

CMsgPacket MakeDoneReply(const CMsgPacket& request, const char* replyCode, int result) {
  CMsgPacket reply;
  reply.msgtype = request.msgtype;
  reply.reject = request.reject;
  reply.logtime = request.logtime;
  reply.msgcode = replyCode;
  reply.dest = result ? "Y" : "N";
  return reply;
}

int AnswerTableRequest(CTableService& service, const CMsgPacket& request, CAccountSetDb& accountSet,
                       CMsgPacket& reply) {
  int result = 0;
  if (request.msgcode == "R1") {
    reply = CMsgPacket();
    try {
      result = DispatchReadBy(ReadRoad(request.src), request, &accountSet, reply);
    } catch (const CDbError& error) {
      ReportDatabaseError(error);
      reply = MissingRowReply();
    }
    reply.logtime = request.logtime;
  } else if (request.msgcode == "W1") {
    result = RunInTransaction(accountSet, [&] { return service.DispatchWrite(request, &accountSet); });
    reply = MakeDoneReply(request, "W2", result);
  } else if (request.msgcode == "D3") {
    result = RunInTransaction(accountSet, [&] { return service.DispatchDelete(request, &accountSet); });
    reply = MakeDoneReply(request, "D4", result);
  }
  return result;
}
