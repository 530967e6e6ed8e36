// What the stock records' column names hold: a name is never found inside a
// longer one.
#include <gtest/gtest.h>

#include <string>

#include "records/stock/CCheckVouchRec.h"
#include "records/stock/CRecordListRec.h"

namespace {

TEST(StockRecords, NamesNeverMatchInsideOtherNames) {
  CRecordListRec list;
  list.Position = "kept";
  std::string values[] = {"old", "5", "2"};
  list.LoadValues(",POSITIONOLD-000,SUMQTY-001,QTY-002,", values);
  EXPECT_EQ(list.Position, "kept");
  EXPECT_EQ(list.PositionOld, "old");
  EXPECT_EQ(list.Qty, 2);
  EXPECT_EQ(list.SumQty, 5);
  CCheckVouchRec header;
  std::string batch[] = {"b1"};
  header.LoadValues(",BATCH1-000,", batch);
  EXPECT_EQ(header.Batch, "");
  header.LoadValues(",CURRENTSTOCK.BATCH-000,CHECKVOUCH.BATCH-000,", batch);
  EXPECT_EQ(header.Batch, "") << "qualified names count only over DAO";
}

}  // namespace
