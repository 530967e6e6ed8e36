#include "service/LoginPush.h"

#include <utility>

#include "db/AccountSetDb.h"
#include "db/ChangeNotice.h"
#include "msg/TextHelpers.h"
#include "net/ServerSocket.h"
#include "records/BuiltRecords.h"
#include "service/ChangeBroadcast.h"
#include "service/ClientState.h"
#include "service/PassOutbox.h"
#include "service/TableService.h"

namespace {

constexpr std::string_view kNoLimit = "0";

// The condition on the change time, its limit bound into the statement.
std::string ChangedSince(std::string_view since, std::vector<CDbValue>& values) {
  values.push_back(CDbValue::Text(std::string(since)));
  return "updatetime > ?";
}

// Queues every row that the statement selects from the table to this client
// alone; one record and one packet serve all rows.
void PushRows(CServerSocket& socket, CAccountSetDb& accountSet, const BuiltRecord& table, const CBoundSql& sql,
              CPassOutbox& outbox) {
  const RecordLayout& layout = table.layout();
  std::unique_ptr<CMsgHeader> record = table.make();
  CMsgPacket change;
  std::unique_ptr<CRowCursor> rows = accountSet.Store().OpenRows(sql);
  for (; !rows->IsEOF(); rows->MoveNext()) {
    rows->Load(*record, layout);
    record_ops::Pack(*record, layout, change);
    change.sendto = LoginOf(socket).userId;
    change.sendroute = "FIRM";
    change.msgtype = layout.Table().code;
    change.msgcode = "TS";
    outbox.Send(socket, change);
  }
}

// One table's push; a database error is reported and ends that table only,
// so that the client still gets the other tables and its "END".
void PushTable(CServerSocket& socket, CAccountSetDb& accountSet, std::string_view tableName, const CBoundSql& sql,
               CPassOutbox& outbox) {
  const BuiltRecord* table = FindBuiltRecordByName(tableName);
  if (table == nullptr) return;
  try {
    CSurvivedFailures survived(accountSet.Store());
    PushRows(socket, accountSet, *table, sql, outbox);
  } catch (const CDbError& error) {
    ReportDatabaseError(error);
  }
}

}  // namespace

std::string SinceText(std::string_view day) {
  if (day.size() < 8) return std::string(kNoLimit);
  return SafeMid(day, 0, 8) + "-00:00:00";
}

CBoundSql TablePushSql(std::string_view table, std::string_view since) {
  CBoundSql sql{"select * from " + std::string(table), {}};
  if (since != kNoLimit) sql.text += " where " + ChangedSince(since, sql.values);
  return sql;
}

CBoundSql OfficeEventsPushSql(const CServerSocket& socket, std::string_view since) {
  CBoundSql sql{"select * from OAEvents where (ReceiverCompCode = ? or ReceiverDepCode = ? or ReceiverID = ?)",
                {CDbValue::Text(LoginOf(socket).compCode), CDbValue::Text(LoginOf(socket).depCode),
                 CDbValue::Text(LoginOf(socket).userId)}};
  if (since != kNoLimit) sql.text += " and " + ChangedSince(since, sql.values);
  return sql;
}

int SyncAllTables(CServerSocket& socket, CAccountSetDb* accountSet, CPassOutbox& outbox) {
  const CClientLogin& login = LoginOf(std::as_const(socket));
  if (login.userId.empty()) return 0;
  if (accountSet == nullptr) return 1;
  PushTable(socket, *accountSet, "OAEvents", OfficeEventsPushSql(socket, SinceText(login.lastLogon)), outbox);
  const std::string since = SinceText(login.syncDay);
  for (std::string_view table : BaseTableNames()) {
    PushTable(socket, *accountSet, table, TablePushSql(table, since), outbox);
  }
  return 1;
}
