#include "db/ChangeNotice.h"

#include <cstdio>
#include <string>

#include "db/AccountSetDb.h"

namespace {

ChangeBroadcaster& Broadcaster() {
  static ChangeBroadcaster broadcaster;
  return broadcaster;
}

CRequestTransaction*& OpenTransaction() {
  static CRequestTransaction* open = nullptr;
  return open;
}

void Send(const CMsgPacket& change, int32_t setNumber) {
  if (Broadcaster()) Broadcaster()(change, setNumber);
}

}  // namespace

void ReportDatabaseError(const CDbError& error) {
  std::string text = error.what();
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  std::fprintf(stderr, "database error, request answered as failed: %s\n", text.c_str());
}

void SetChangeBroadcaster(ChangeBroadcaster broadcaster) { Broadcaster() = std::move(broadcaster); }

void AnnounceChange(const CMsgPacket& change, int32_t setNumber) {
  if (CRequestTransaction* open = OpenTransaction()) open->m_held.push_back({change, setNumber});
  else Send(change, setNumber);
}

CRequestTransaction::CRequestTransaction(CAccountSetDb& accountSet) : m_accountSet(accountSet) {
  if (OpenTransaction() != nullptr) throw CDbError("a request transaction is already open");
  m_accountSet.BeginTrans();
  OpenTransaction() = this;
}

CRequestTransaction::~CRequestTransaction() {
  if (m_bDone) return;
  OpenTransaction() = nullptr;
  try {
    m_accountSet.Rollback();
  } catch (const CDbError& error) {
    ReportDatabaseError(error);
  }
}

void CRequestTransaction::Commit() {
  m_accountSet.CommitTrans();
  m_bDone = true;
  OpenTransaction() = nullptr;
  for (const HeldChange& held : m_held) Send(held.change, held.setNumber);
  m_held.clear();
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
