#pragma once
// Where the saves hand their change messages: the broadcaster that the
// application installs, which offers each message to the connected clients of
// the account set. While a request's transaction is open the messages wait in it
// and go out only once its writes are committed; a rolled-back request
// announces nothing.
#include <cstdint>
#include <functional>
#include <vector>

#include "msg/MsgHeader.h"
#include "platform/DbTypes.h"

class CAccountSetDb;
class CWritePass;
class RecordLayout;

// The change message of a saved row: the record's header and body, code "TS",
// the table's code as msgtype, sendto " " and sendroute "FIRM".
CMsgPacket MakeChangeMessage(const CMsgHeader& record, const RecordLayout& layout);

using ChangeBroadcaster = std::function<void(const CMsgPacket& change, int32_t setNumber)>;

class CRequestTransaction;

// The change messages of the saves of the connections that share it: handed
// to the broadcaster at once, or held by the open request transaction, which
// sends them after its commit. The application owns one for all its
// connections; a connection on its own has one of its own. Main thread.
class CChangeNotices {
 public:
  // Replaces the broadcaster; an empty one drops every message.
  void SetBroadcaster(ChangeBroadcaster broadcaster) { m_broadcaster = std::move(broadcaster); }
  // Hands one change message of a save on.
  void Announce(const CMsgPacket& change, int32_t setNumber);
  // The pass whose writes share one commit per set (db/WritePass.h): while
  // it is open the request transactions of these notices' sets join it.
  // nullptr (the default): each request has a transaction of its own.
  void SetWritePass(CWritePass* pass) { m_pWritePass = pass; }

 private:
  friend class CRequestTransaction;
  void Send(const CMsgPacket& change, int32_t setNumber);
  CWritePass* OpenWritePass() const;

  ChangeBroadcaster m_broadcaster;
  CRequestTransaction* m_pOpenTransaction = nullptr;
  CWritePass* m_pWritePass = nullptr;
};

// One request's writes on one account set: begun on construction, committed
// by Commit, rolled back by the destructor otherwise. The change messages
// announced meanwhile through the set's change notices are held and broadcast
// after the commit, in order. While a write pass is open the request is a
// savepoint of the pass's transaction on the set instead: Commit releases it
// (the pass commits later) and the destructor undoes the request's writes
// alone. One at a time per change notices and set, on the main thread: one
// begun on another set while a request's transaction is open (a command that
// works on another set) holds the change messages until its own commit and
// sends them then, whatever becomes of the request's transaction.
class CRequestTransaction {
 public:
  explicit CRequestTransaction(CAccountSetDb& accountSet);
  ~CRequestTransaction();
  CRequestTransaction(const CRequestTransaction&) = delete;
  CRequestTransaction& operator=(const CRequestTransaction&) = delete;

  void Commit();

  struct HeldChange {
    CMsgPacket change;
    int32_t setNumber;
  };
  // The change messages announced since the transaction began, in order; none once it is committed.
  const std::vector<HeldChange>& Held() const { return m_held; }

 private:
  friend class CChangeNotices;

  void Undo();

  CAccountSetDb& m_accountSet;
  CChangeNotices& m_notices;
  CWritePass* m_pPass;  // the pass that the request joined, or nullptr
  CRequestTransaction* m_pOuter;  // the transaction open on another set when this one began, or nullptr
  std::vector<HeldChange> m_held;
  bool m_bDone = false;
};

// Runs a request's work in one transaction on the account set (a savepoint
// of the open write pass). A database
// error rolls everything back, is written to stderr and gives 0 (the
// request's failure); otherwise the work's result after the commit.
int RunInTransaction(CAccountSetDb& accountSet, const std::function<int()>& work);

// Runs work in one transaction of the account set: all of it or nothing,
// and the change messages of its saves go out only after the commit. What
// the work throws rolls it back and reaches the caller.
void InOneTransaction(CAccountSetDb& accountSet, const std::function<void()>& work);

// Writes a database error that a request answers as failed to stderr, its
// control bytes replaced.
void ReportDatabaseError(const CDbError& error);
