#pragma once
// The rows that a client receives right after its login, as change messages
// ("TS", the table's code, the user id in sendto, "FIRM" in sendroute) sent
// to that client alone, then the login reply "END": first the office events
// addressed to its company, department or user id and changed since the day
// of the user's previous logon, then every row of the base tables changed
// since the client's last synchronisation day. The push is a stream of the
// connection's replies (net/ServerSocket.h: CReplyStream): the main thread
// reads a part of the rows whenever the connection has sent most of what it
// holds, and serves the other connections in between; the client's own
// requests, and the changes of others meanwhile, reach it after "END". Each
// table is walked by a position that a write of a row keeps
// (CAccountSetStore::OpenRowPart): every row stored for the whole push goes
// out once, in its state when its part was read, whatever others write
// meanwhile; a row written through the server after its part was read comes
// again in its change message after "END" where the change filter lets that
// message reach the client. A part goes out only when the commit of the pass
// that read it succeeds (it may have read that pass's writes); when that
// commit fails, the walk reads the part again. Main thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/AccountSetStore.h"
#include "msg/MsgHeader.h"
#include "net/ServerSocket.h"
#include "platform/DbTypes.h"

class CAccountSetDb;
class CPassOutbox;
struct BuiltRecord;

// The time limit of a push: "0" (no limit) for a day shorter than 8 bytes,
// else its first 8 bytes and "-00:00:00", the start of that day as the
// updatetime columns write it.
std::string SinceText(std::string_view day);

// The conditions of the pushes' selections, the client's values bound beside
// the text; an empty text selects every row.
CBoundSql TablePushCondition(std::string_view since);
CBoundSql OfficeEventsPushCondition(const CServerSocket& socket, std::string_view since);

class CLoginPush final : public CReplyStream, public std::enable_shared_from_this<CLoginPush> {
 public:
  using AccountSetLookup = std::function<CAccountSetDb*(int32_t set)>;
  using LogWriter = std::function<void(std::string_view line)>;

  // The push of the connection's login as its login data tells, from the
  // open set that the lookup gives at each part (none: nothing more is
  // pushed), its parts handed over through the outbox, the login reply end
  // after the last. A table that meets a database error is left and the
  // push goes on with the next; a failure that is no database error ends the
  // push with "END". Both are logged through the writer with the table.
  CLoginPush(const CServerSocket& socket, AccountSetLookup accountSet, CPassOutbox& outbox, LogWriter writeLog,
             CMsgPacket end);

  // Rows of about kPartBytes, or "END" after the last of them.
  void SendNextPart(CServerSocket& socket) override;

  // The encoded bytes after which a part ends, and the rows that its first
  // selection reads; later selections read as many rows as fitted that
  // many bytes before (between the bounds).
  static constexpr std::size_t kPartBytes = 256u << 10;
  static constexpr std::size_t kFirstSelectionRows = 256;
  static constexpr std::size_t kFewestSelectionRows = 16;
  static constexpr std::size_t kMostSelectionRows = 4096;

 private:
  struct PushedTable {
    const BuiltRecord* table;
    CBoundSql condition;
  };
  // Where the walk stands: a part read in a pass whose commit fails is read
  // again from where it began.
  struct WalkPlace {
    std::size_t table = 0;
    RowPartWalk walk;
    std::size_t selectionRows = kFirstSelectionRows;
  };

  // Reads rows of the current tables into the part until it holds
  // kPartBytes; true when every table has been pushed.
  bool ReadPart(CServerSocket& socket, std::vector<CEncodedReply>& part);
  // One selection of the current table's walk; a database error is
  // reported and ends that table only, so that the client still gets the
  // other tables and its "END".
  void ReadSelection(CServerSocket& socket, CAccountSetDb& accountSet, std::vector<CEncodedReply>& part,
                     std::size_t& bytes);

  // The table that the walk stands in, for the log ("" past the last).
  std::string_view CurrentTableName() const;

  CMsgPacket m_end;
  int32_t m_nSet;
  std::string m_strPeerAddress;
  AccountSetLookup m_accountSet;
  CPassOutbox& m_outbox;
  LogWriter m_writeLog;
  std::vector<PushedTable> m_tables;
  WalkPlace m_place;
};
