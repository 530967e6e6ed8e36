#include "db/ChangeNotice.h"

#include <cstdio>
#include <string>

#include "db/AccountSetDb.h"
#include "db/WritePass.h"
#include "records/RecordPattern.h"

CMsgPacket MakeChangeMessage(const CMsgHeader& record, const RecordLayout& layout) {
  CMsgPacket change;
  record_ops::Pack(record, layout, change);
  change.msgtype = layout.Table().code;
  change.msgcode = "TS";
  change.sendto = " ";
  change.sendroute = "FIRM";
  return change;
}

void ReportDatabaseError(const CDbError& error) {
  std::string text = error.what();
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  std::fprintf(stderr, "database error, request answered as failed: %s\n", text.c_str());
}

void CChangeNotices::Send(const CMsgPacket& change, int32_t setNumber) {
  if (m_broadcaster) m_broadcaster(change, setNumber);
}

void CChangeNotices::Announce(const CMsgPacket& change, int32_t setNumber) {
  if (m_pOpenTransaction) m_pOpenTransaction->m_held.push_back({change, setNumber});
  else Send(change, setNumber);
}

CWritePass* CChangeNotices::OpenWritePass() const {
  return m_pWritePass != nullptr && m_pWritePass->IsOpen() ? m_pWritePass : nullptr;
}

CRequestTransaction::CRequestTransaction(CAccountSetDb& accountSet)
    : m_accountSet(accountSet),
      m_notices(accountSet.ChangeNotices()),
      m_pPass(m_notices.OpenWritePass()),
      m_pOuter(m_notices.m_pOpenTransaction) {
  for (const CRequestTransaction* open = m_pOuter; open != nullptr; open = open->m_pOuter) {
    if (&open->m_accountSet == &accountSet) throw CDbError("a request transaction is already open on the set");
  }
  if (m_pPass != nullptr) {
    m_pPass->Join(m_accountSet);
    m_accountSet.Savepoint();
  } else {
    m_accountSet.BeginTrans();
  }
  m_notices.m_pOpenTransaction = this;
}

CRequestTransaction::~CRequestTransaction() {
  if (m_bDone) return;
  m_notices.m_pOpenTransaction = m_pOuter;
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
  m_bDone = true;
  m_notices.m_pOpenTransaction = m_pOuter;
  for (const HeldChange& held : m_held) m_notices.Send(held.change, held.setNumber);
  m_held.clear();
}

void InOneTransaction(CAccountSetDb& accountSet, const std::function<void()>& work) {
  CRequestTransaction transaction(accountSet);
  work();
  transaction.Commit();
}

int RunInTransaction(CAccountSetDb& accountSet, const std::function<int()>& work) {
  try {
    CRequestTransaction transaction(accountSet);
    int result = work();
    transaction.Commit();
    return result;
  } catch (const CDbError& error) {
    ReportDatabaseError(error);
    return 0;
  }
}
