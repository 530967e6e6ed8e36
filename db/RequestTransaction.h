#pragma once
// The transaction of one request on one account set, and the helpers that
// run a piece of work in one. The change messages that its saves announce
// are held until the commit (db/ChangeNotice.h).
#include <cstdint>
#include <functional>
#include <vector>

#include "db/ChangeNotice.h"

class CAccountSetDb;
class CWritePass;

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

  // The change messages announced since the transaction began, in order; none once it is committed.
  const std::vector<HeldChange>& Held() const { return m_held.changes; }

 private:
  void Undo();

  CAccountSetDb& m_accountSet;
  CChangeNotices& m_notices;
  CWritePass* m_pPass;  // the pass that the request joined, or nullptr
  HeldChanges m_held;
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
