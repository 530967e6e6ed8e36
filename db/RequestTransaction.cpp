/*
 * Runs one request's writes in a transaction of the account set, or in a savepoint while a write
 * pass is open. Construction puts its own held list in front of the list in force, and Commit or
 * the destructor puts the outer one back. The two free functions call the work between
 * construction and Commit, so that whatever it throws leads to the undo.
 */
#include "db/RequestTransaction.h"

#include "db/AccountSetDb.h"
#include "db/WritePass.h"

namespace {

// The pass that a request on these notices joins: the notices' pass while it is open.
CWritePass* OpenWritePass(const CChangeNotices& notices) {
  CWritePass* pass = notices.WritePass();
  return pass != nullptr && pass->IsOpen() ? pass : nullptr;
}

}  // namespace

CRequestTransaction::CRequestTransaction(CAccountSetDb& accountSet)
    : m_accountSet(accountSet), m_notices(accountSet.ChangeNotices()), m_pPass(OpenWritePass(m_notices)) {
  m_held.set = &accountSet;
  m_held.outer = m_notices.Holding();
  // Checked before anything is begun: a constructor that throws gets no destructor call, so
  // nothing would undo a savepoint opened here.
  for (const HeldChanges* open = m_held.outer; open != nullptr; open = open->outer) {
    if (open->set == &accountSet) throw CDbError("a request transaction is already open on the set");
  }
  if (m_pPass != nullptr) {
    m_pPass->Join(m_accountSet);
    m_accountSet.Savepoint();
  } else {
    m_accountSet.BeginTrans();
  }
  m_notices.HoldIn(&m_held);
}

CRequestTransaction::~CRequestTransaction() {
  if (m_bDone) return;
  m_notices.HoldIn(m_held.outer);
  Undo();
}

// A savepoint that cannot be undone leaves the pass's transaction with
// writes of a failed request: the whole transaction goes.
void CRequestTransaction::Undo() {
  try {
    if (m_pPass != nullptr) m_accountSet.RollbackToSavepoint();
    else m_accountSet.Rollback();
  } catch (const CDbError& error) {
    ReportDatabaseError(error);
    if (m_pPass != nullptr) m_pPass->Abandon(m_accountSet);
  }
}

void CRequestTransaction::Commit() {
  if (m_pPass != nullptr) m_accountSet.ReleaseSavepoint();
  else m_accountSet.CommitTrans();
  // Set only after the commit or release has returned: if that throws, the destructor still undoes
  // the writes.
  m_bDone = true;
  m_notices.HoldIn(m_held.outer);
  for (const HeldChange& held : m_held.changes) m_notices.Send(held.change, held.setNumber);
  m_held.changes.clear();
}

void InOneTransaction(CAccountSetDb& accountSet, const std::function<void()>& work) {
  CRequestTransaction transaction(accountSet);
  work();
  transaction.Commit();
}

int RunInTransaction(CAccountSetDb& accountSet, const std::function<int()>& work) {
  try {
    // Lives inside the try, so the undo has run before the error is reported. A 0 that the work
    // returns is still committed.
    CRequestTransaction transaction(accountSet);
    int result = work();
    transaction.Commit();
    return result;
  } catch (const CDbError& error) {
    ReportDatabaseError(error);
    return 0;
  }
}
