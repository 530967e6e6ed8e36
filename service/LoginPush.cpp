/*
 * Builds a fixed list of tables with their row conditions from a connection's login data, then
 * walks it in parts of encoded change messages. The stream's owner drives it through SendNextPart,
 * which has ReadPart run selections until the part is large enough or the tables are used up, and
 * hands the result to the outbox. m_place is the state these steps share: it advances while a part
 * is read and is set back if that part's commit fails. Database errors end one table; other
 * exceptions end the walk.
 */
#include "service/LoginPush.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "db/AccountSetDb.h"
#include "db/ChangeNotice.h"
#include "msg/TextHelpers.h"
#include "records/BuiltRecords.h"
#include "service/ChangeBroadcast.h"
#include "service/ClientState.h"
#include "service/PassOutbox.h"

namespace {

// Serves as a marker, not as a time to compare with: both condition builders leave out the
// updatetime test when they see it, so rows whose updatetime is NULL are selected as well.
constexpr std::string_view kNoLimit = "0";

// The condition on the change time, its limit bound into the statement.
std::string ChangedSince(std::string_view since, std::vector<CDbValue>& values) {
  values.push_back(CDbValue::Text(std::string(since)));
  return "updatetime > ?";
}

}  // namespace

std::string SinceText(std::string_view day) {
  // For example, "20240307" becomes "20240307-00:00:00", while "2024" gives "0".
  if (day.size() < 8) return std::string(kNoLimit);
  return SafeMid(day, 0, 8) + "-00:00:00";
}

CBoundSql TablePushCondition(std::string_view since) {
  CBoundSql condition;
  if (since != kNoLimit) condition.text = ChangedSince(since, condition.values);
  return condition;
}

CBoundSql OfficeEventsPushCondition(const CServerSocket& socket, std::string_view since) {
  // The parentheses keep the three alternatives together, since "and" binds tighter than "or" in
  // SQL.
  CBoundSql condition{"(ReceiverCompCode = ? or ReceiverDepCode = ? or ReceiverID = ?)",
                      {CDbValue::Text(LoginOf(socket).compCode), CDbValue::Text(LoginOf(socket).depCode),
                       CDbValue::Text(LoginOf(socket).userId)}};
  // The fourth value is bound behind the first three, in step with its "?" at the end of the text.
  if (since != kNoLimit) condition.text += " and " + ChangedSince(since, condition.values);
  return condition;
}

// The push must be owned by a shared_ptr, as SendNextPart calls shared_from_this, and the outbox
// must outlive it.
CLoginPush::CLoginPush(const CServerSocket& socket, AccountSetLookup accountSet, CPassOutbox& outbox,
                       LogWriter writeLog, CMsgPacket end)
    : m_end(std::move(end)),
      m_nSet(LoginOf(socket).set),
      m_strPeerAddress(socket.PeerAddress()),
      m_accountSet(std::move(accountSet)),
      m_outbox(outbox),
      m_writeLog(std::move(writeLog)) {
  const CClientLogin& login = LoginOf(socket);
  auto add = [this](std::string_view name, CBoundSql condition) {
    // A name without a built record is left out of the push silently.
    if (const BuiltRecord* table = FindBuiltRecordByName(name)) m_tables.push_back({table, std::move(condition)});
  };
  add("OAEvents", OfficeEventsPushCondition(socket, SinceText(login.lastLogon)));
  const std::string since = SinceText(login.syncDay);
  for (std::string_view table : BaseTableNames()) add(table, TablePushCondition(since));
}

std::string_view CLoginPush::CurrentTableName() const {
  return m_place.table < m_tables.size() ? m_tables[m_place.table].table->layout().Table().name : "";
}

void CLoginPush::SendNextPart(CServerSocket& socket) {
  const WalkPlace partBegins = m_place;
  std::vector<CEncodedReply> part;
  // Stays true when ReadPart throws, so the rows read until then still go out, followed by "END".
  bool last = true;
  try {
    last = ReadPart(socket, part);
  } catch (...) {
    // The exception's own text is not logged, as at the login's own failure.
    m_writeLog("推送在表 " + std::string(CurrentTableName()) + " 中止 (内部错误), 已发送 END  -- " + m_strPeerAddress);
    m_place.table = m_tables.size();
  }
  if (last) part.push_back(EncodeReply(m_end));
  // The callback holds the push alive until the outbox is done with it, and restores table, walk
  // and selection size together.
  m_outbox.SendStreamPart(socket, std::move(part), last, m_nSet,
                          [self = shared_from_this(), partBegins] { self->m_place = partBegins; });
}

bool CLoginPush::ReadPart(CServerSocket& socket, std::vector<CEncodedReply>& part) {
  std::size_t bytes = 0;
  while (bytes < kPartBytes && m_place.table < m_tables.size()) {
    // Looked up anew for each selection, so no pointer to the set is kept between parts.
    CAccountSetDb* accountSet = m_accountSet(m_nSet);
    if (accountSet == nullptr) {
      m_writeLog("推送在表 " + std::string(CurrentTableName()) + " 中止 (套账未打开), 已发送 END  -- " +
                 m_strPeerAddress);
      m_place.table = m_tables.size();
      break;
    }
    ReadSelection(socket, *accountSet, part, bytes);
    // The next table starts with a fresh walk and the first selection size, as its rows may differ
    // much in length.
    if (m_place.walk.ended) m_place = {m_place.table + 1, {}, kFirstSelectionRows};
  }
  return m_place.table == m_tables.size();
}

void CLoginPush::ReadSelection(CServerSocket& socket, CAccountSetDb& accountSet, std::vector<CEncodedReply>& part,
                               std::size_t& bytes) {
  const PushedTable& pushed = m_tables[m_place.table];
  const RecordLayout& layout = pushed.table->layout();
  std::unique_ptr<CMsgHeader> record = pushed.table->make();
  CMsgPacket change;
  const std::size_t partRows = part.size();
  std::size_t selectionBytes = 0;
  try {
    CSurvivedFailures survived(accountSet.Store());
    std::unique_ptr<CRowCursor> cursor =
        accountSet.Store().OpenRowPart(layout, pushed.condition, m_place.selectionRows, m_place.walk);
    for (; !cursor->IsEOF(); cursor->MoveNext()) {
      cursor->Load(*record, layout);
      record_ops::Pack(*record, layout, change);
      change.sendto = LoginOf(socket).userId;
      change.sendroute = "FIRM";
      change.msgtype = layout.Table().code;
      change.msgcode = "TS";
      // The encoding stamps the frame kind into the packet it is given.
      CMsgPacket encoded = change;
      part.push_back(EncodeReply(encoded));
      selectionBytes += part.back().text->size();
    }
  } catch (const CDbError& error) {
    // Rows encoded before the error stay in the part; marking the walk ended makes ReadPart move
    // on instead of retrying this table.
    ReportDatabaseError(error, "login push leaves table " + std::string(layout.Table().name));
    m_writeLog("推送跳过表 " + std::string(layout.Table().name) + " (数据库错误)  -- " + m_strPeerAddress);
    m_place.walk.ended = true;
  }
  bytes += selectionBytes;
  if (const std::size_t rows = part.size() - partRows; rows > 0) {
    // If 256 rows took 512 KiB, the average is 2048 bytes and the next selection reads 128 rows;
    // the inner max avoids a division by zero.
    m_place.selectionRows = std::clamp(kPartBytes / std::max<std::size_t>(1, selectionBytes / rows),
                                       kFewestSelectionRows, kMostSelectionRows);
  }
}
