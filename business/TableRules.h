#pragma once
// The rules that run around a client's write and before its delete of a
// table row, registered per table of the catalogue: before-write,
// after-write and before-delete. They run inside the request's transaction
// and see the record as the client sent it, the row stored under its key when
// there is one, and the request's context. Their outcome decides the request:
// a refusal rolls back everything the request and its rules wrote and drops
// its change messages; a rule may instead keep what was written so far and
// still refuse (commit-and-refuse), for rules whose own writes must stay
// whatever becomes of the request. Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "db/AccountSetStore.h"
#include "db/AccountSets.h"
#include "db/RequestTransaction.h"
#include "msg/MsgHeader.h"
#include "records/Catalog.h"

class CAccountSetDb;
class CTableCache;

enum class RuleOutcome {
  kAllow,            // the request goes on
  kRefuse,           // the request is answered "N" and everything it wrote is rolled back
  kCommitAndRefuse,  // the request is answered "N", but what it wrote so far is committed
};

// Who sent the request: the connection's login data.
struct CRequester {
  std::string userId;
  std::string compCode;
  std::string depCode;
  int32_t set = 0;
};

// What a rule may reach besides the row: the connection's account set (its
// saves join the request's transaction), the requester, the change messages
// the request holds until its commit, and the reply's reject text.
class CRuleContext {
 public:
  CRuleContext(CAccountSetDb& accountSet, const CRequester& requester, const CRequestTransaction& transaction,
               std::string& reject)
      : m_accountSet(accountSet), m_requester(requester), m_transaction(transaction), m_reject(reject) {}

  CAccountSetDb& AccountSet() const { return m_accountSet; }
  const CRequester& Requester() const { return m_requester; }
  // The change messages of this request's saves so far, not yet sent.
  const std::vector<HeldChange>& HeldChanges() const { return m_transaction.Held(); }
  // The text that the reply carries in its reject field, for the client to show.
  void SetReject(std::string_view text) const { m_reject = text; }

 private:
  CAccountSetDb& m_accountSet;
  const CRequester& m_requester;
  const CRequestTransaction& m_transaction;
  std::string& m_reject;
};

// One rule's view of the request. The record is the client's, decoded into
// the table's record class; a before-write rule may change it before it is
// saved. stored is the row found under the record's primary key before the
// request wrote anything, nullptr when there was none or when it is a line of
// a posted line table stored unposted (db/UnpostedLines.h), whose
// posting is not on record.
struct CRuleCall {
  CMsgHeader& record;
  const CMsgHeader* stored;
  const CMsgPacket& request;
  const CRuleContext& context;
};

using TableRule = std::function<RuleOutcome(const CRuleCall& call)>;

enum class RulePhase { kBeforeWrite, kAfterWrite, kBeforeDelete };

// Removes a voucher's stored lines: every line stored under the code of the
// header given (its first column) is taken back out of the figures its
// posting changed, then the lines are deleted. The header is the one sent by
// a rewrite, or the stored one found by a delete check. Its saves and
// statements join the request's transaction.
using LineRemover = std::function<void(CAccountSetDb& set, CTableCache& cache, const CMsgHeader& header)>;

// Whether the lines of a posted voucher type are posted only while their
// header is stored (a line written before its header then posts nothing), or
// also without it, with a header that holds only the voucher code.
enum class HeaderNeed { kPostsOnlyWithHeader, kPostsWithoutHeader };

// Holds the records of the finds that a table's rules add to a write's find
// of its stored row, for as long as the write runs.
class CRowsFoundWithStored {
 public:
  virtual ~CRowsFoundWithStored() = default;
};
// Adds to finds (the stored row's find first) the finds of rows that the
// table's rules will read in the write of record, keyed as the rules will
// key them; gives back what holds their records.
using FindsWithStored =
    std::function<std::unique_ptr<CRowsFoundWithStored>(const CMsgHeader& record, std::vector<RowFind>& finds)>;

// The registered rules, per table and phase, each run in the order of its
// registration.
class CTableRules {
 public:
  void Add(const TableEntry& table, RulePhase phase, TableRule rule);
  // The same by the table's code; a code that the catalogue lacks is a
  // mistake of the program and throws std::invalid_argument.
  void Add(std::string_view tableCode, RulePhase phase, TableRule rule);

  // Whether any rule of that table runs in any phase (so that the stored row is worth reading).
  bool HasRules(const TableEntry& table) const;
  // Whether a rule of that table runs in that phase.
  bool HasRules(const TableEntry& table, RulePhase phase) const;
  // Runs the table's rules of that phase in order until one does not allow; that outcome, else kAllow.
  RuleOutcome Run(const TableEntry& table, RulePhase phase, const CRuleCall& call) const;

  // The finds that go with the find of a write's stored row where the set
  // reads several finds in one round trip (CAccountSetStore::ReadsFindsTogether),
  // by the table's code; registering a code again replaces them.
  void AddFindsWithStored(std::string_view tableCode, FindsWithStored finds);
  // nullptr for a table without them.
  const FindsWithStored* FindsWithStoredOf(const TableEntry& table) const;

  // The line remover of a voucher header table, by the header table's code
  // (the rewrite rules and the delete checks share it); registering a code
  // again replaces its remover. A code that the catalogue lacks throws
  // std::invalid_argument.
  void AddLineRemover(std::string_view headerTableCode, LineRemover remover,
                      HeaderNeed need = HeaderNeed::kPostsOnlyWithHeader);
  // nullptr for a table whose header has no posted lines.
  const LineRemover* FindLineRemover(const TableEntry& headerTable) const;

  // A table of posted lines: a line of it written again is undone before it
  // is posted again, unless it is stored unposted (db/UnpostedLines.h),
  // which its writes that run no rule mark.
  void AddPostedLines(const TableEntry& lineTable);
  bool PostsLines(const TableEntry& table) const;
  // What the lines of that header's voucher type need to be posted.
  HeaderNeed LinesNeed(const TableEntry& headerTable) const;

 private:
  std::map<std::pair<const TableEntry*, RulePhase>, std::vector<TableRule>> m_rules;
  std::map<const TableEntry*, LineRemover> m_lineRemovers;
  std::map<const TableEntry*, HeaderNeed> m_lineNeeds;
  std::map<const TableEntry*, FindsWithStored> m_findsWithStored;
  std::set<const TableEntry*> m_postedLines;
};

// The connection of the account set numbered n for a rule that works on it:
// nullptr where no set has that number (nothing to work on); where a set
// has it and is not open, a CDbError (CSetNotOpenError) that fails the
// request, never a null read as "nothing to do".
using AccountSetFinder = std::function<CAccountSetDb*(int32_t set)>;
// The finder over the registry: nullptr for a number that the configuration
// does not name, the connection of an open set, CSetNotOpenError for a named
// set that is not open (connecting, or closed for the run).
AccountSetFinder NamedSetFinder(CAccountSets& sets);

// Registers the program's business rules. The application calls it once at
// start-up; cache is the run's table cache, whose template tables the rules
// use as working copies; openSet finds the account sets that a rule may work
// on besides the request's own (without it, only the request's own).
void InstallBusinessRules(CTableRules& rules, CTableCache& cache, AccountSetFinder openSet = {});
