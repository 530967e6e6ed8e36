#pragma once
// Who hears of a saved row, and of an instant message. Every save announces
// its row as a change message ("TS", the table's code in msgtype); the
// broadcaster passes on the office notices and the base tables and offers each
// to every connected client, whose filter decides by its own login: same
// account set, the notice's addressing, or the row's company. Instant
// messages ("IM") are not stored; they go at once to every logged-in client
// that their receiver fields address, in any account set.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "msg/MsgHeader.h"
#include "records/Catalog.h"

class CInstantMessageRec;
class CServerSocket;
struct CClientLogin;

// The base tables (the catalogue entries flagged base), by name in catalogue
// order: their changes are passed on to other clients, and the login push
// sends their rows to a client that logs in.
std::span<const std::string_view> BaseTableNames();

// The broadcast itself and the delivery of instant messages are operations
// of the request service (service/RequestService.h).

// Whether an instant message's first filled-in receiver field (two bytes or
// more: company, else department, else user id) names the client.
bool IsAddressed(const CInstantMessageRec& message, const CClientLogin& client);

// What one change is and whom it may reach, decided once per change from its
// catalogue entry and the row it carries, so that offering it to each client
// costs only compares of the client's login fields. A client receives it when
// logged in to that account set, and then by the notice's addressing, or for
// a base-table row by its CompCode (users of the first level see every
// company; others their own and, unless the WebFlag setting is "Y", the
// shared company "000").
class ChangeAudience {
 public:
  ChangeAudience(const CMsgPacket& change, int32_t set, std::string_view webFlag);

  // False for a change of any other table: nobody receives it.
  bool ReachesAnyone() const { return m_notice != NoticeAddressing::kNone || m_baseRow; }
  bool Reaches(const CServerSocket& client) const;

 private:
  bool NoticeReaches(const CClientLogin& client) const;
  bool BaseRowReaches(const CClientLogin& client) const;

  int32_t m_set;
  NoticeAddressing m_notice = NoticeAddressing::kNone;
  // The notice's receivers; a department notice fills the company and the
  // department only.
  std::string m_company, m_department, m_user;
  bool m_toWholeCompany = false;  // a department notice addressed to "all"
  bool m_baseRow = false;
  std::string m_rowCompany;
  bool m_sharedWithEveryone = false;  // a shared-company row that every company sees
};

// Whether one client receives the change (a ChangeAudience of its own).
int FilterChange(const CServerSocket& client, const CMsgPacket& change, int32_t set, std::string_view webFlag);
