// Reading many rows of a wide table from a data source: 10,000 ACSum rows
// (every balance column) of one company and year read into records through
// the store's OpenRows, as the ledger commands that walk a year read them, on
// the SQLite ODBC driver and on PostgreSQL. Items per second are rows per
// second; x_raw_read is the read's time over that of the raw baseline measured in
// the same run: the same statement through the ODBC API on the set's own
// connection, every column bound as text, blocks of 256 rows, no layer of the
// program between.
#include <benchmark/benchmark.h>
#include <sql.h>
#include <sqlext.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "bench/BenchSets.h"
#include "db/WorkingCopy.h"
#include "records/account/CACSumRec.h"

namespace {

using bench_sets::Layer;

constexpr int kRows = 10000;
const char kYearRows[] = "select * from ACSum where CompCode = '001' and Year = '2024'";

std::unique_ptr<CAccountSetDb> OpenBalances(Layer layer) {
  auto set = std::make_unique<CAccountSetDb>(1);
  if (!bench_sets::OpenFreshSet(*set, layer, "odbcread" + std::to_string(layer))) return nullptr;
  bench_sets::RawWrites(*set, CACSumRec::Layout(), bench_sets::BalanceRows(kRows), true, true);
  return set;
}

CAccountSetDb* Balances(Layer layer) {
  static std::unique_ptr<CAccountSetDb> sets[3];
  static bool opened[3] = {};
  if (!opened[layer]) {
    opened[layer] = true;
    sets[layer] = OpenBalances(layer);
  }
  return sets[layer].get();
}

// Reads the statement's rows raw; the bytes of the values, so that nothing is left out.
std::size_t RawBlockRead(SQLHDBC connection, const char* sql) {
  constexpr SQLULEN kBlock = 256;
  constexpr SQLLEN kWidth = 256;
  SQLHSTMT statement = SQL_NULL_HSTMT;
  SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement);
  if (!SQL_SUCCEEDED(SQLExecDirect(statement, (SQLCHAR*)sql, SQL_NTS))) {
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    throw CDbError("raw ODBC read failed");
  }
  SQLSMALLINT columns = 0;
  SQLNumResultCols(statement, &columns);
  std::vector<char> values(columns * kBlock * kWidth);
  std::vector<SQLLEN> lengths(columns * kBlock);
  SQLULEN fetched = 0;
  SQLSetStmtAttr(statement, SQL_ATTR_ROW_ARRAY_SIZE, (SQLPOINTER)kBlock, 0);
  SQLSetStmtAttr(statement, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0);
  for (SQLSMALLINT c = 0; c < columns; ++c) {
    SQLBindCol(statement, c + 1, SQL_C_CHAR, &values[c * kBlock * kWidth], kWidth, &lengths[c * kBlock]);
  }
  std::size_t bytes = 0;
  while (SQL_SUCCEEDED(SQLFetch(statement))) {
    for (SQLSMALLINT c = 0; c < columns; ++c) {
      for (SQLULEN r = 0; r < fetched; ++r) bytes += lengths[c * kBlock + r] > 0 ? lengths[c * kBlock + r] : 0;
    }
  }
  SQLFreeHandle(SQL_HANDLE_STMT, statement);
  return bytes;
}

void BM_ReadWideRows(benchmark::State& state) {
  CAccountSetDb* set = Balances(static_cast<Layer>(state.range(0)));
  if (set == nullptr) return state.SkipWithError("no PostgreSQL server (TALLY_PG_PORT)");
  double readSeconds = 0;
  for (auto _ : state) {
    const double start = bench_clock::Now();
    std::vector<std::unique_ptr<CMsgHeader>> rows = ReadStoredRows(*set, CACSumRec::Layout(), CBoundSql{kYearRows, {}});
    readSeconds += bench_clock::Now() - start;
    if (rows.size() != kRows) return state.SkipWithError("the rows did not all come");
  }
  const auto connection = static_cast<SQLHDBC>(static_cast<COdbcStore&>(set->Store()).Database().Handle());
  const double rawSeconds =
      bench_clock::SecondsPerRound([&] { benchmark::DoNotOptimize(RawBlockRead(connection, kYearRows)); }, 3);
  state.SetItemsProcessed(state.iterations() * kRows);
  state.counters["x_raw_read"] = (readSeconds / static_cast<double>(state.iterations())) / rawSeconds;
}
BENCHMARK(BM_ReadWideRows)
    ->ArgName("layer")
    ->Arg(bench_sets::kSqliteOdbc)
    ->Arg(bench_sets::kPostgres)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
