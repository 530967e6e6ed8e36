#include "db/AccountSetCopy.h"

#include "db/AccountSetDb.h"
#include "records/BuiltRecords.h"
#include "records/Catalog.h"

int DeleteAllTables(CAccountSetDb& accountSet) {
  for (const TableEntry& table : CatalogTables()) {
    accountSet.Execute("delete * from " + std::string(table.name) + " ");
  }
  return 1;
}

namespace {

// Reads the whole table from the source's find recordset and saves each row.
template <class Recordset, class LoadRow>
void CopyTable(CAccountSetDb& target, Recordset& rows, const BuiltRecord& built, const std::string& query,
               LoadRow loadRow) {
  if (rows.IsOpen()) rows.Close();
  std::unique_ptr<CMsgHeader> record = built.make();
  const RecordLayout& layout = built.layout();
  if constexpr (std::is_same_v<Recordset, CDaoRecordset>) rows.Open(DaoOpenType::Snapshot, query);
  else rows.Open(query);
  for (; !rows.IsEOF(); rows.MoveNext()) {
    loadRow(*record, layout, rows);
    target.SaveRow(*record, layout);
  }
}

}  // namespace

int CopyAllTables(CAccountSetDb& target, CAccountSetDb& source, const std::string& exclusions) {
  const bool odbcSource = source.IsOdbc();
  for (const BuiltRecord& built : BuiltRecords()) {
    if (exclusions.find("," + std::string(built.table) + ",") != std::string::npos) continue;
    const std::string query = "select * from " + std::string(built.table) + " ";
    if (odbcSource) {
      CopyTable(target, *source.m_pOdbcFindRecordset, built, query,
                [](CMsgHeader& record, const RecordLayout& layout, CRecordset& rows) {
                  record_ops::LoadOdbc(record, layout, rows);
                });
    } else {
      CopyTable(target, *source.m_pDaoFindRecordset, built, query,
                [](CMsgHeader& record, const RecordLayout& layout, CDaoRecordset& rows) {
                  record_ops::LoadDao(record, layout, rows);
                });
    }
  }
  return 1;
}
