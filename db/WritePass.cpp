#include "db/WritePass.h"

#include <algorithm>

#include "db/AccountSetDb.h"
#include "db/ChangeNotice.h"

namespace {

void RollbackReported(CAccountSetDb& accountSet) {
  try {
    accountSet.Rollback();
  } catch (const CDbError& error) {
    ReportDatabaseError(error);
  }
}

}  // namespace

CWritePass::Joined* CWritePass::Find(const CAccountSetDb& accountSet) {
  for (Joined& joined : m_joined) {
    if (joined.accountSet == &accountSet) return &joined;
  }
  return nullptr;
}

void CWritePass::Join(CAccountSetDb& accountSet) {
  Joined* joined = Find(accountSet);
  if (joined == nullptr) {
    accountSet.BeginPassTrans();
    m_joined.push_back({&accountSet, false, false});
    return;
  }
  if (joined->readsOnly) {
    BeginWritesAfterReads(*joined);
    return;
  }
  if (joined->failed) throw CDbError("the writes of this pass on the account set have failed");
  // SQLite ends a transaction by itself on some errors (a full disk, say);
  // later writes would then commit alone while the earlier ones are lost.
  if (!accountSet.InTransaction()) {
    joined->failed = true;
    throw CDbError("the transaction of this pass on the account set has ended");
  }
  if (accountSet.Store().EarlierWritesLost() && m_onLostWrites) m_onLostWrites(accountSet.m_nSetNumber);
}

void CWritePass::ShareWithReads(CAccountSetDb& accountSet) {
  if (!IsOpen() || Find(accountSet) != nullptr) return;
  try {
    if (accountSet.InTransaction() || !accountSet.BeginSharedReads()) return;
  } catch (const CDbError&) {
    return;  // the read runs alone and meets the same error if it is the set's
  }
  m_joined.push_back({&accountSet, false, true});
}

// The reads' transaction holds no write lock, so that the pass's reads do not
// hold up other connections' writes, and SQLite refuses to write from its
// snapshot once another connection has written: the pass's writes begin a
// transaction of their own, from the file as it is now, as they would have
// without the reads before them.
void CWritePass::BeginWritesAfterReads(Joined& joined) {
  Commit(joined);  // only read: a failed commit loses nothing
  joined.readsOnly = false;
  joined.failed = true;  // until the new transaction has begun
  joined.accountSet->BeginTrans();
  joined.failed = false;
}

void CWritePass::Abandon(CAccountSetDb& accountSet) {
  Joined* joined = Find(accountSet);
  if (joined == nullptr) return;
  joined->failed = true;
  RollbackReported(accountSet);
}

bool CWritePass::Commit(const Joined& joined) {
  if (!joined.failed) {
    try {
      // A transaction of reads that SQLite ended on an error held nothing.
      if (joined.readsOnly && !joined.accountSet->InTransaction()) return true;
      joined.accountSet->CommitTrans();
      return true;
    } catch (const CDbError& error) {
      ReportDatabaseError(error);
    }
  }
  RollbackReported(*joined.accountSet);
  return false;
}

bool CWritePass::HasWrites() const {
  return std::any_of(m_joined.begin(), m_joined.end(), [](const Joined& joined) { return !joined.readsOnly; });
}

std::vector<int32_t> CWritePass::End() {
  if (m_nDepth == 0 || --m_nDepth > 0) return {};
  std::vector<int32_t> failedSets;
  for (const Joined& joined : m_joined) {
    // A transaction that has only read loses nothing when its commit fails:
    // what the pass read there stands.
    if (!Commit(joined) && !joined.readsOnly) failedSets.push_back(joined.accountSet->m_nSetNumber);
  }
  m_joined.clear();
  return failedSets;
}
