// Pack, Unpack and LoadValues of a record of 27 columns (a receipt voucher
// header), the paths of every read reply, write request and ODBC query row.
#include <benchmark/benchmark.h>

#include "records/stock/CRecordInRec.h"

namespace {

CRecordInRec FilledRecordIn() {
  CRecordInRec record;
  record.RICode = "RI202612170001";
  record.VouchType = "01";
  record.CompCode = "001";
  record.DepCode = "0102";
  record.VenCode = "V000123";
  record.Memo = "收货入库";
  record.EnterDate = "2026-12-17";
  record.Maker = "admin";
  record.Verifier = "manager";
  record.Status = 1;
  record.updatetime = "20261217-08:00:00";
  return record;
}

void BM_RecordInPack(benchmark::State& state) {
  CRecordInRec record = FilledRecordIn();
  CMsgPacket packet;
  for (auto _ : state) {
    record.Pack(packet);
    benchmark::DoNotOptimize(packet.socketmsg.data());
  }
}
BENCHMARK(BM_RecordInPack);

void BM_RecordInUnpack(benchmark::State& state) {
  CMsgPacket packet;
  FilledRecordIn().Pack(packet);
  CRecordInRec record;
  for (auto _ : state) {
    record.Unpack(packet);
    benchmark::DoNotOptimize(record.RICode.data());
  }
}
BENCHMARK(BM_RecordInUnpack);

void BM_RecordInLoadValues(benchmark::State& state) {
  // The column map and texts of an ODBC row, columns in table order.
  const char* names[] = {"RICODE",   "VOUCHTYPE", "BUSTYPE",    "RDTYPE",    "EXTCODE",   "ORDERCODE",  "BILLCODE",
                         "COMPCODE", "DEPCODE",   "PERSONCODE", "CUSCODE",   "VENCODE",   "PURTYPE",    "SALETYPE",
                         "SOURCE",   "BATCH",     "HANDLER",    "MEMO",      "ENTERDATE", "CHANGEDATE", "MAKER",
                         "VERIFIER", "CHANGER",   "ACCOUNTER",  "QUALIFIER", "STATUS",    "UPDATETIME"};
  std::string map = ",";
  std::vector<std::string> row;
  char entry[32];
  for (const char* name : names) {
    std::snprintf(entry, sizeof entry, "%s-%03zu,", name, row.size());
    map += entry;
    row.push_back(row.size() == 25 ? "1" : "value" + std::to_string(row.size()));
  }
  CRecordInRec record;
  for (auto _ : state) {
    record.LoadValues(map, row);
    benchmark::DoNotOptimize(record.RICode.data());
  }
}
BENCHMARK(BM_RecordInLoadValues);

}  // namespace
