#include "service/ChangeBroadcast.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "msg/TextHelpers.h"
#include "net/ServerSocket.h"
#include "records/Catalog.h"
#include "records/office/CInstantMessageRec.h"
#include "service/ClientState.h"

namespace {

constexpr std::string_view kAllDepartments = "all";
constexpr std::string_view kSharedCompany = "000";
// Users of this level see the base data of every company.
constexpr std::string_view kTopUserLevel = "一级";

// The texts of the named columns of the row that a change carries, in the
// order asked, as the table's record class unpacks them: the field at each
// column's place in the body, empty past the body's last field.
std::vector<std::string> BodyColumns(const CMsgPacket& change, const TableEntry& table,
                                     std::initializer_list<std::string_view> wanted) {
  std::vector<std::string> values(wanted.size());
  std::string rest = change.socketmsg;
  for (const TableColumn& column : table.columns) {
    std::string field = CutToken(rest, "\x08");
    std::size_t at = 0;
    for (std::string_view name : wanted) {
      if (name == column.name) values[at] = field;
      ++at;
    }
  }
  return values;
}

bool IsFilledIn(const std::string& receiver) { return receiver.size() >= 2; }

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

ChangeAudience::ChangeAudience(const CMsgPacket& change, int32_t set, std::string_view webFlag) : m_set(set) {
  const TableEntry* table = FindTableByCode(change.msgtype);
  if (table == nullptr) return;
  m_notice = table->flags.notice;
  if (m_notice == NoticeAddressing::kReceivers) {
    auto receivers = BodyColumns(change, *table, {"ReceiverCompCode", "ReceiverDepCode", "ReceiverID"});
    m_company = std::move(receivers[0]);
    m_department = std::move(receivers[1]);
    m_user = std::move(receivers[2]);
  } else if (m_notice == NoticeAddressing::kDepartment) {
    auto addressing = BodyColumns(change, *table, {"CompCode", table->flags.noticeDepartment});
    m_company = std::move(addressing[0]);
    m_department = std::move(addressing[1]);
    m_toWholeCompany = m_department == kAllDepartments;
  }
  m_baseRow = table->flags.base;
  if (m_baseRow) {
    m_rowCompany = std::move(BodyColumns(change, *table, {"CompCode"})[0]);
    m_sharedWithEveryone = webFlag != "Y" && m_rowCompany == kSharedCompany;
  }
}

bool ChangeAudience::Reaches(const CServerSocket& client) const {
  if (!client.IsLoggedIn()) return false;
  const CClientLogin& login = LoginOf(client);
  if (login.set != m_set) return false;
  return NoticeReaches(login) || BaseRowReaches(login);
}

bool ChangeAudience::NoticeReaches(const CClientLogin& client) const {
  switch (m_notice) {
    case NoticeAddressing::kNone: return false;
    case NoticeAddressing::kReceivers:
      return m_company == client.compCode || m_department == client.depCode || m_user == client.userId;
    case NoticeAddressing::kDepartment:
      return m_department == client.depCode || (m_toWholeCompany && m_company == client.compCode);
  }
  return false;
}

bool ChangeAudience::BaseRowReaches(const CClientLogin& client) const {
  if (!m_baseRow) return false;
  return m_sharedWithEveryone || client.userRight == kTopUserLevel || m_rowCompany == client.compCode;
}

int FilterChange(const CServerSocket& client, const CMsgPacket& change, int32_t set, std::string_view webFlag) {
  return ChangeAudience(change, set, webFlag).Reaches(client) ? 1 : 0;
}

bool IsAddressed(const CInstantMessageRec& message, const CClientLogin& client) {
  if (IsFilledIn(message.ReceiverCompCode)) return message.ReceiverCompCode == client.compCode;
  if (IsFilledIn(message.ReceiverDepCode)) return message.ReceiverDepCode == client.depCode;
  if (IsFilledIn(message.ReceiverID)) return message.ReceiverID == client.userId;
  return false;
}
