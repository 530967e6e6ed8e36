#pragma once
// A store that can be made to lose its connection, for the tests of callers
// that meet a set which stops being open between their check and their
// work: it passes everything to the store beneath it until the connection
// is lost; from then on every statement fails as on a broken link and
// ConnectionLost says so, so that the set's next need connects anew
// (db/AccountSets.h). The test keeps the switch, which outlives the store
// that the registry drops.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "db/AccountSetStore.h"
#include "db/AccountSets.h"
#include "platform/DbTypes.h"
#include "support/ConnectTries.h"

namespace testdb {

class CLinkSwitch {
 public:
  // The connection counts as lost from now on.
  void Lose() { m_lost = true; }
  // The next statement fails, and the connection counts as lost from it on:
  // a statement that meets the break.
  void FailNextStatement() { m_failNext = true; }
  // The connection counts as lost once it has been asked about asks more
  // times (Asked): the set's next asks needs find it open, the one after
  // finds it lost.
  void LoseAfterAsked(int asks) { m_asksLeft = asks; }
  // A new connection beneath the switch: nothing lost.
  void Mend() {
    m_lost = false;
    m_failNext = false;
    m_asksLeft = -1;
  }
  // Whether the connection is lost, as the registry asks it at a need of the set.
  bool Asked() {
    if (m_lost) return true;
    const int left = m_asksLeft;
    if (left < 0) return false;
    if (left == 0) m_lost = true;
    --m_asksLeft;
    return m_lost;
  }
  // Throws as a statement on a broken link does.
  void Statement() {
    if (m_failNext.exchange(false)) m_lost = true;
    if (m_lost) throw CDbError("server closed the connection unexpectedly (test link cut)");
  }

 private:
  std::atomic<bool> m_lost{false};
  std::atomic<bool> m_failNext{false};
  std::atomic<int> m_asksLeft{-1};
};

class CLosingStore final : public CAccountSetStore {
 public:
  CLosingStore(std::unique_ptr<CAccountSetStore> inner, std::shared_ptr<CLinkSwitch> link)
      : m_inner(std::move(inner)), m_link(std::move(link)) {}

 private:
  // A statement on the link: it fails once the link is cut.
  template <class Work>
  auto Run(Work&& work) {
    m_link->Statement();
    return work();
  }

 public:
  std::string_view OdbcFlag() const override { return m_inner->OdbcFlag(); }
  const std::string& DatabaseFile() const override { return m_inner->DatabaseFile(); }
  TextComparison KeyComparison() const override { return m_inner->KeyComparison(); }
  bool KeysMatchOnlyTheirBytes() const override { return m_inner->KeysMatchOnlyTheirBytes(); }
  void Execute(std::string_view jetSql) override {
    Run([&] { m_inner->Execute(jetSql); });
  }
  void Execute(const CBoundSql& statement) override {
    Run([&] { m_inner->Execute(statement); });
  }
  void ExecuteClient(std::string_view jetSql) override {
    Run([&] { m_inner->ExecuteClient(jetSql); });
  }
  void BeginTrans() override {
    Run([&] { m_inner->BeginTrans(); });
  }
  void BeginPassTrans() override {
    Run([&] { m_inner->BeginPassTrans(); });
  }
  bool EarlierWritesLost() override { return m_inner->EarlierWritesLost(); }
  void ReleaseRequestSavepoint(const CBoundSql& release) override {
    Run([&] { m_inner->ReleaseRequestSavepoint(release); });
  }
  void RollbackToRequestSavepoint(const CBoundSql& rollback, const CBoundSql& release) override {
    m_inner->RollbackToRequestSavepoint(rollback, release);
  }
  void CommitTrans() override {
    Run([&] { m_inner->CommitTrans(); });
  }
  // A rollback runs beneath: the caller's cleanup, which a lost link ends anyway.
  void Rollback() override { m_inner->Rollback(); }
  bool InTransaction() const override { return m_inner->InTransaction(); }
  bool BeginSharedReads() override {
    return Run([&] { return m_inner->BeginSharedReads(); });
  }
  bool FindRow(CMsgHeader& record, const RecordLayout& layout, RowKey key) override {
    return Run([&] { return m_inner->FindRow(record, layout, key); });
  }
  void FindRows(std::span<RowFind> finds) override {
    Run([&] { m_inner->FindRows(finds); });
  }
  bool ReadsFindsTogether() const override { return m_inner->ReadsFindsTogether(); }
  bool SplitsTextLists() const override { return m_inner->SplitsTextLists(); }
  bool TakesLimit() const override { return m_inner->TakesLimit(); }
  void WriteRow(const CMsgHeader& record, const RecordLayout& layout) override {
    Run([&] { m_inner->WriteRow(record, layout); });
  }
  void WriteNewRow(const CMsgHeader& record, const RecordLayout& layout) override {
    Run([&] { m_inner->WriteNewRow(record, layout); });
  }
  void DeleteRows(const CBoundSql& keyDelete, const CMsgHeader& record, const RecordLayout& layout) override {
    Run([&] { m_inner->DeleteRows(keyDelete, record, layout); });
  }
  void DeleteRowsOfTables(std::span<const KeyDelete> deletes) override {
    Run([&] { m_inner->DeleteRowsOfTables(deletes); });
  }
  void BeginReadAhead() override { m_inner->BeginReadAhead(); }
  void EndReadAhead() override { m_inner->EndReadAhead(); }
  void ReadAhead(const RecordLayout& layout, const std::vector<const CMsgHeader*>& records,
                 std::size_t first) override {
    Run([&] { m_inner->ReadAhead(layout, records, first); });
  }
  void BeginWriteBatch() override { m_inner->BeginWriteBatch(); }
  void EndWriteBatch() override {
    Run([&] { m_inner->EndWriteBatch(); });
  }
  void AbandonWriteBatch() override { m_inner->AbandonWriteBatch(); }
  void HoldWaitingRows(const RecordLayout& layout, std::size_t rows) override {
    m_inner->HoldWaitingRows(layout, rows);
  }
  void SendWaitingSaves() override {
    Run([&] { m_inner->SendWaitingSaves(); });
  }
  void BeginRowsAsRead() override { m_inner->BeginRowsAsRead(); }
  void EndRowsAsRead() override { m_inner->EndRowsAsRead(); }
  void BeginSurvivedFailures() override { m_inner->BeginSurvivedFailures(); }
  void EndSurvivedFailures() override { m_inner->EndSurvivedFailures(); }
  std::vector<bool> TablesHoldingRows(const std::vector<const char*>& tables) override {
    return Run([&] { return m_inner->TablesHoldingRows(tables); });
  }
  std::unique_ptr<CRowCursor> OpenRows(const CBoundSql& statement) override {
    return Run([&] { return m_inner->OpenRows(statement); });
  }
  std::unique_ptr<CRowCursor> OpenManyRows(const CBoundSql& selection) override {
    return Run([&] { return m_inner->OpenManyRows(selection); });
  }
  bool ReadsManyRowsInParts() const override { return m_inner->ReadsManyRowsInParts(); }
  std::unique_ptr<CRowCursor> OpenManyRowsInParts(const CBoundSql& selection) override {
    return Run([&] { return m_inner->OpenManyRowsInParts(selection); });
  }
  std::unique_ptr<CRowCursor> OpenRowsAfterDelete(const RecordLayout& layout, const CBoundSql& deletion,
                                                  const CBoundSql& selection) override {
    return Run([&] { return m_inner->OpenRowsAfterDelete(layout, deletion, selection); });
  }
  std::unique_ptr<CRowCursor> OpenRowPart(const RecordLayout& layout, const CBoundSql& condition, std::size_t rows,
                                          RowPartWalk& walk) override {
    return Run([&] { return m_inner->OpenRowPart(layout, condition, rows, walk); });
  }
  std::unique_ptr<CRowCursor> OpenClientRows(std::string_view jetSql) override {
    return Run([&] { return m_inner->OpenClientRows(jetSql); });
  }
  bool ConnectionLost() const override { return m_link->Asked() || m_inner->ConnectionLost(); }
  // A file's store has no login: it gets one that names no source.
  const DataSourceLogin* SourceLogin() const override {
    const DataSourceLogin* login = m_inner->SourceLogin();
    return login != nullptr ? login : &m_noSource;
  }
  bool CopyToFile(const std::string& target) override {
    return Run([&] { return m_inner->CopyToFile(target); });
  }
  bool CopyToPrivateFile(const std::string& target) override {
    return Run([&] { return m_inner->CopyToPrivateFile(target); });
  }
  bool ReplaceFromFile(const std::string& source) override {
    return Run([&] { return m_inner->ReplaceFromFile(source); });
  }

 private:
  std::unique_ptr<CAccountSetStore> m_inner;
  std::shared_ptr<CLinkSwitch> m_link;
  const DataSourceLogin m_noSource{"tally_test_no_such_source", "", ""};
};

// Connects set n of the registry beside it to the store that open makes,
// beneath the link; the first try has ended on return (false past a
// ceiling). The registry connects a lost set anew through the store's
// login (db/AccountSets.h): a store of a data source comes back as itself,
// a file's store, whose login names no source, stays connecting.
inline bool ConnectLosingSet(CAccountSets& sets, int32_t set, std::function<std::unique_ptr<CAccountSetStore>()> open,
                             const std::shared_ptr<CLinkSwitch>& link) {
  sets.ConnectAlongside(set, [open = std::move(open), link](const std::function<void()>&) {
    return CAccountSets::Connected{std::make_unique<CLosingStore>(open(), link), "opened"};
  });
  return AwaitTryEnd(sets, set);
}

}  // namespace testdb
