#pragma once
// The requests of a logged-in client go through one command table: each
// entry names a msgcode and, within it, a msgtype or src word (or none, for
// every request of the code), the flags of the command and its handler. The
// first entry that matches serves the request; a request that matches none
// reaches the user update, which acts only on "UR"/"RRU" and answers nothing.
//
// A command that writes runs in one request transaction on the connection's
// account set: its change messages go out after the commit, before the
// reply; a refusal, a database error or any other exception rolls it back
// and drops them. During a pass over the connections the transaction is a
// savepoint of the pass's one transaction on the set, and every message goes
// out after the pass's commit (service/PassOutbox.h); a failed commit turns
// the replies of the writes into their failure replies. Whatever a command throws is caught around the request:
// it is logged, the request gets its command's failure reply (none where the
// command sends none) and the server goes on. Main thread. The dispatch is an
// operation of the request service (service/RequestService.h).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "msg/MsgHeader.h"

class CAccountSetDb;
class CRequestTransaction;
struct CRequestCommand;
class CServerSocket;
class CTableRules;

// One request being served.
struct CRequestCall {
  CServerSocket& socket;
  CMsgPacket& request;
  CAccountSetDb& accountSet;
  // Open while a command that writes runs, else nullptr.
  CRequestTransaction* transaction;
  // The table rules to run: nullptr when the command runs none or the request's rexmit is "0".
  const CTableRules* rules;
  // The command being run.
  const CRequestCommand* command = nullptr;
  // The table rules that the request's rexmit "0" skips, else nullptr.
  const CTableRules* skippedRules = nullptr;
};

// What a command leaves: whether its writes are committed, and the reply
// that goes out after the commit, when the command has one. A command that
// sends its replies itself (the queries) leaves none here.
struct CCommandResult {
  bool keepWrites = true;
  std::optional<CMsgPacket> reply;
};

enum CommandFlag : unsigned {
  kNeedsLogin = 1u << 0,       // served only for a logged-in connection
  kWrites = 1u << 1,           // runs in a request transaction that the dispatch opens and commits
  kRunsRules = 1u << 2,        // the table rules run around it unless the request's rexmit is "0"
  kClientStatement = 1u << 3,  // runs a client's statement in a transaction of its own: its reply is a write's
  kReadsInPass = 1u << 4,      // reads in the pass's transaction on a database file (CWritePass::ShareWithReads);
                               // its reply is a write's
  kFillsSlots = 1u << 5,       // a Select: when it fails before its query runs (its set not open), the slots
                               // that it names are emptied as its failed query empties them
};

enum class CommandMatch {
  kCode,         // every request of the msgcode
  kCodeAndType,  // the msgcode with this msgtype
  kCodeAndSrc,   // the msgcode with this src
  kEveryCode,    // every request whatever its msgcode: the last resort of the table
};

// The reply of a request whose handler threw, or nothing for a command without a reply.
using CommandFailureReply = std::function<std::optional<CMsgPacket>(const CMsgPacket& request)>;

struct CRequestCommand {
  CommandMatch match = CommandMatch::kCode;
  std::string msgcode;
  std::string word;  // the msgtype or src that the match compares
  unsigned flags = kNeedsLogin;
  std::function<CCommandResult(CRequestCall& call)> handler;
  // Empty for a command without a reply.
  CommandFailureReply failureReply;

  bool Matches(const CMsgPacket& request) const;
};

// The entries in the order in which they are tried. All comparisons are
// exact, of the whole text.
class CCommandTable {
 public:
  // Adds an entry before the first entry that takes every request of its
  // msgcode (or every request), so that a word entry added later is still
  // tried before the catch-all of its code; otherwise at the end.
  void Add(CRequestCommand command);
  // The first entry that matches, or nullptr.
  const CRequestCommand* Find(const CMsgPacket& request) const;

 private:
  std::vector<CRequestCommand> m_commands;
};

// The next value of a counter as stored: six digits, nine when nine is asked
// for; the remainder keeps the sign of the value.
std::string CounterText(int64_t value, bool nineDigits);
