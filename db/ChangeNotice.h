#pragma once
// Where the saves hand their change messages: the broadcaster that the
// application installs, which offers each message to the connected clients of
// the account set. While a request's transaction is open the messages wait in it
// and go out only once its writes are committed; a rolled-back request
// announces nothing.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "msg/MsgHeader.h"
#include "platform/DbTypes.h"

class CAccountSetDb;
class CWritePass;
class RecordLayout;

// The change message of a saved row: the record's header and body, code "TS",
// the table's code as msgtype, sendto " " and sendroute "FIRM".
CMsgPacket MakeChangeMessage(const CMsgHeader& record, const RecordLayout& layout);

// Whether a change message of the table's rows in that set could reach any
// client: the clients' broadcast passes on only the changes of base tables
// and of office notices (service/ChangeBroadcast.h), and no client logs in to
// set 0 (the table cache's).
bool ChangeMayReachClients(const RecordLayout& layout, int32_t setNumber);

// Which changes a broadcaster takes: every one, or only those that may reach
// a client (ChangeMayReachClients), as the clients' broadcast does.
enum class ChangeReach { kEveryChange, kClientsOnly };

using ChangeBroadcaster = std::function<void(const CMsgPacket& change, int32_t setNumber)>;

// A change message held until the writes that announced it are committed.
struct HeldChange {
  CMsgPacket change;
  int32_t setNumber;
};

// The change messages that one open request transaction holds until its
// commit, with the set it writes and the transaction that was open when it
// began: a command of a request that works on another set opens one there,
// inside the request's, and sends that set's messages at its own commit.
struct HeldChanges {
  const CAccountSetDb* set = nullptr;
  HeldChanges* outer = nullptr;
  std::vector<HeldChange> changes;
};

// The change messages of the saves of the connections that share it: handed
// to the broadcaster at once, or held by the open request transaction
// (db/RequestTransaction.h), which sends them after its commit. The
// application owns one for all its connections; a connection on its own has
// one of its own. Main thread.
class CChangeNotices {
 public:
  // Replaces the broadcaster; an empty one drops every message.
  void SetBroadcaster(ChangeBroadcaster broadcaster, ChangeReach reach = ChangeReach::kEveryChange) {
    m_broadcaster = std::move(broadcaster);
    m_reach = reach;
  }
  // Whether a save of the layout's rows in that set is to build its change
  // message and announce it: not where the message would be dropped, nor
  // where the broadcaster takes only changes that may reach a client and
  // none could. A command over many rows would otherwise build and hold one
  // message per row for nobody until its commit.
  bool Wants(const RecordLayout& layout, int32_t setNumber) const;
  // Hands one change message of a save on, or holds it while messages are held.
  void Announce(const CMsgPacket& change, int32_t setNumber);
  // The same for a message that the caller gives up: a held one is moved
  // into the list rather than copied.
  void Announce(CMsgPacket&& change, int32_t setNumber);
  // Hands one change message to the broadcaster, held or not.
  void Send(const CMsgPacket& change, int32_t setNumber);
  // While held is given, announced messages are added to it instead of being
  // sent; nullptr sends them again. The open request transaction holds them
  // in its own list.
  void HoldIn(HeldChanges* held) { m_pHeld = held; }
  HeldChanges* Holding() const { return m_pHeld; }
  // The pass whose writes share one commit per set (db/WritePass.h): while
  // it is open the request transactions of these notices' sets join it.
  // nullptr (the default): each request has a transaction of its own.
  void SetWritePass(CWritePass* pass) { m_pWritePass = pass; }
  CWritePass* WritePass() const { return m_pWritePass; }

 private:
  ChangeBroadcaster m_broadcaster;
  ChangeReach m_reach = ChangeReach::kEveryChange;
  HeldChanges* m_pHeld = nullptr;
  CWritePass* m_pWritePass = nullptr;
};

// Writes a database error to stderr, its control bytes replaced, after what
// the server did about it (by default: the request is answered as failed).
void ReportDatabaseError(const CDbError& error, std::string_view outcome = "request answered as failed");
