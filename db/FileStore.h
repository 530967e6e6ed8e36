#pragma once
// An account set kept in a database file, through the DAO layer.
#include <string>

#include "db/AccountSetStore.h"
#include "db/KeyReads.h"
#include "platform/Dao.h"

class CFileStore final : public CAccountSetStore {
 public:
  // Opens the file; CDbError when it cannot be opened.
  explicit CFileStore(const std::string& path);

  std::string_view OdbcFlag() const override { return "N"; }
  const std::string& DatabaseFile() const override { return m_database.Path(); }
  TextComparison KeyComparison() const override { return TextComparison::kWithoutCase; }
  void Execute(std::string_view jetSql) override;
  void Execute(const CBoundSql& statement) override;
  void ExecuteClient(std::string_view jetSql) override;
  void BeginTrans() override;
  void CommitTrans() override;
  void Rollback() override;
  bool InTransaction() const override { return m_database.InTransaction(); }
  bool BeginSharedReads() override;
  bool FindRow(CMsgHeader& record, const RecordLayout& layout, RowKey key) override;
  void WriteRow(const CMsgHeader& record, const RecordLayout& layout) override;
  void WriteNewRow(const CMsgHeader& record, const RecordLayout& layout) override;
  std::unique_ptr<CRowCursor> OpenRows(const CBoundSql& statement) override;
  std::unique_ptr<CRowCursor> OpenClientRows(std::string_view jetSql) override;
  bool ConnectionLost() const override { return false; }
  bool CopyToFile(const std::string& target) override;
  bool CopyToPrivateFile(const std::string& target) override;
  bool ReplaceFromFile(const std::string& source) override;

  // The file's database, for tools and tests that work below the store.
  CDaoDatabase& Database() { return m_database; }
  // The finds' and saves' statements kept prepared, for tests of when they are dropped.
  const CFileKeyReads& KeyReads() const { return m_keyReads; }
  bool TakesLimit() const override { return true; }

 protected:
  std::vector<RowOrder> RowOrdersOf(const RecordLayout&) const override { return SqliteRowOrders(); }

 private:
  CDaoDatabase m_database;
  CFileKeyReads m_keyReads{m_database};
};
