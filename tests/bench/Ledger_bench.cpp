// The period close over 10,000 balance rows of one company and year, run as a
// request runs it (one transaction on the set): on a database file, where the
// rows are changed directly, and on a SQLite and a PostgreSQL data source,
// where they pass through the working copy in the template. Items per second
// are balance rows closed per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "business/ledger/PeriodCommands.h"
#include "db/AccountSetDb.h"
#include "db/ChangeNotice.h"
#include "db/RequestTransaction.h"
#include "db/TableCache.h"
#include "platform/Dao.h"
#include "platform/Odbc.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "records/account/CACSumRec.h"

namespace {

constexpr int kBalanceRows = 10000;

enum Layer { kFile, kSqliteOdbc, kPostgres };

std::string FreshFile(const std::string& name) {
  const std::string path = OdbcTestEnv::Get().Dir() + "/" + name;
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  return path;
}

// An account set of the layer with kBalanceRows ACSum rows of company 001 in 2024, and a template.
struct LedgerBooksUnderTest {
  CAccountSetDb set{1};
  CChangeNotices cacheNotices;
  CTableCache cache{cacheNotices};
  bool open = false;

  explicit LedgerBooksUnderTest(Layer layer) {
    OdbcTestEnv& env = OdbcTestEnv::Get();
    cache.Open(FreshFile("ledger-bench-template-" + std::to_string(layer) + ".mdb"));
    if (layer == kFile) {
      const std::string path = FreshFile("ledger-bench.mdb");
      CDaoDatabase file;
      file.Create(path);
      CreateMissingTables(file, RecordSchemas());
      file.Close();
      set.OpenDao(path);
    } else {
      OdbcTestEnv::Login login = env.FreshSource(layer == kPostgres);
      if (login.dsn.empty()) return;
      CDatabase source;
      source.Open(login.dsn, login.user, login.password);
      CreateMissingTables(source, RecordSchemas());
      source.Close();
      set.OpenOdbc(login.dsn, login.user, login.password);
    }
    InOneTransaction(set, [this] {
      for (int n = 0; n < kBalanceRows; ++n) {
        CACSumRec row;
        row.Year = "2024";
        row.AccountCode = "A" + std::to_string(n);
        row.CompCode = "001";
        row.DrBegin3 = n % 50;
        row.Dr3 = n % 7;
        row.Cr3 = n % 11;
        set.Save(row);
      }
    });
    open = true;
  }
};

LedgerBooksUnderTest* Books(Layer layer) {
  static std::unique_ptr<LedgerBooksUnderTest> books[3];
  if (!books[layer]) books[layer] = std::make_unique<LedgerBooksUnderTest>(layer);
  return books[layer]->open ? books[layer].get() : nullptr;
}

void BM_PeriodClose(benchmark::State& state) {
  LedgerBooksUnderTest* books = Books(static_cast<Layer>(state.range(0)));
  if (books == nullptr) return state.SkipWithError("no PostgreSQL server (TALLY_PG_PORT)");
  CRuleBooks ledger{books->set, books->cache};
  for (auto _ : state) {
    InOneTransaction(books->set, [&] { ClosePeriod<CACSumRec>(ledger, {"2024", "3", "4", "001"}); });
  }
  state.SetItemsProcessed(state.iterations() * kBalanceRows);
}

BENCHMARK(BM_PeriodClose)
    ->ArgName("layer")
    ->Arg(kFile)
    ->Arg(kSqliteOdbc)
    ->Arg(kPostgres)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace
