#include "service/ChangeBroadcast.h"

#include <string>
#include <vector>

#include "msg/TextHelpers.h"
#include "net/ServerSocket.h"
#include "records/Catalog.h"
#include "records/office/CInstantMessageRec.h"
#include "records/office/COADiscussionRec.h"
#include "records/office/COADiscussionsRec.h"
#include "records/office/COAEventsRec.h"
#include "service/RequestService.h"

namespace {

constexpr std::string_view kOAEvents = "148";
constexpr std::string_view kOADiscussions = "150";
constexpr std::string_view kOADiscussion = "149";
constexpr std::string_view kAllDepartments = "all";
constexpr std::string_view kSharedCompany = "000";
// Users of this level see the base data of every company.
constexpr std::string_view kTopUserLevel = "一级";

// The base table whose code the change carries, or nullptr.
const TableEntry* BaseTableOf(const CMsgPacket& change) {
  const TableEntry* table = FindTableByCode(change.msgtype);
  return table != nullptr && table->flags.base ? table : nullptr;
}

// The text of one column of the row that a change carries, as the table's
// record class unpacks it: the field at the column's place in the body.
std::string BodyColumn(const CMsgPacket& change, const TableEntry& table, std::string_view column) {
  std::string rest = change.socketmsg;
  for (const TableColumn& c : table.columns) {
    std::string field = CutToken(rest, "\x08");
    if (column == c.name) return field;
  }
  return "";
}

int FilterBaseRow(const CServerSocket& client, const CMsgPacket& change, const TableEntry& table,
                  std::string_view webFlag) {
  if (client.m_strUserRight == kTopUserLevel) return 1;
  std::string company = BodyColumn(change, table, "CompCode");
  if (company == client.m_strCompCode) return 1;
  return webFlag != "Y" && company == kSharedCompany ? 1 : 0;
}

// A discussion goes to its department, or with "all" to its whole company.
template <class Rec>
int FilterDiscussion(const CServerSocket& client, const CMsgPacket& change, std::string Rec::*department) {
  Rec row;
  row.Unpack(change);
  if (row.*department == client.m_strDepCode) return 1;
  return row.CompCode == client.m_strCompCode && row.*department == kAllDepartments ? 1 : 0;
}

bool IsFilledIn(const std::string& receiver) { return receiver.size() >= 2; }

bool IsAddressed(const CInstantMessageRec& message, const CServerSocket& client) {
  if (IsFilledIn(message.ReceiverCompCode)) return message.ReceiverCompCode == client.m_strCompCode;
  if (IsFilledIn(message.ReceiverDepCode)) return message.ReceiverDepCode == client.m_strDepCode;
  if (IsFilledIn(message.ReceiverID)) return message.ReceiverID == client.m_strUserId;
  return false;
}

}  // namespace

std::span<const std::string_view> BaseTableNames() {
  static const std::vector<std::string_view> kBaseTables = [] {
    std::vector<std::string_view> names;
    for (const TableEntry& table : CatalogTables()) {
      if (table.flags.base) names.push_back(table.name);
    }
    return names;
  }();
  return kBaseTables;
}

int IsNoticeType(const CMsgPacket& change, int32_t) {
  return change.msgtype == kOAEvents || change.msgtype == kOADiscussions || change.msgtype == kOADiscussion;
}

void CRequestService::BroadcastChange(const CMsgPacket& change, int32_t set) {
  if (!IsNoticeType(change, set) && BaseTableOf(change) == nullptr) return;
  m_host.forEachClient([&](CServerSocket& client) {
    if (!FilterChange(client, change, set, m_settings.webFlag)) return;
    CMsgPacket copy = change;  // the queueing stamps the frame kind into the packet it is given
    client.QueueMessage(copy);
  });
}

int FilterChange(const CServerSocket& client, const CMsgPacket& change, int32_t set, std::string_view webFlag) {
  if (!client.IsLoggedIn() || set != client.m_nSet) return 0;
  if (FilterNotice(client, change)) return 1;
  const TableEntry* table = BaseTableOf(change);
  return table != nullptr ? FilterBaseRow(client, change, *table, webFlag) : 0;
}

int FilterNotice(const CServerSocket& client, const CMsgPacket& change) {
  if (change.msgtype == kOAEvents) {
    COAEventsRec event;
    event.Unpack(change);
    return event.ReceiverCompCode == client.m_strCompCode || event.ReceiverDepCode == client.m_strDepCode ||
           event.ReceiverID == client.m_strUserId;
  }
  if (change.msgtype == kOADiscussions) {
    return FilterDiscussion(client, change, &COADiscussionsRec::MessageDepCode);
  }
  if (change.msgtype == kOADiscussion) return FilterDiscussion(client, change, &COADiscussionRec::DiscussDepCode);
  return 0;
}

bool CRequestService::DeliverInstantMessage(CMsgPacket& request) {
  CInstantMessageRec message;
  message.Unpack(request);
  request.msgcode = "TS";
  bool delivered = false;
  m_host.forEachClient([&](CServerSocket& client) {
    if (!client.IsLoggedIn() || !IsAddressed(message, client)) return;
    CMsgPacket copy = request;
    client.QueueMessage(copy);
    delivered = true;
  });
  return delivered;
}
