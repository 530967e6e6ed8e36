#pragma once
// The checks that every record class passes, written once as a typed test
// suite: a test file lists its record classes and instantiates the suite
//   INSTANTIATE_TYPED_TEST_SUITE_P(Group, RecordClass, testing::Types<CARec, CBRec>);
// Each class is filled through its layout (record_test::Fill), so that one
// check serves every table: a save, seek and reload through a SQLite file (DAO
// layer) read back through the SQLite ODBC driver, and the insert and update
// statements run on SQLite and PostgreSQL through ODBC. What needs no database
// is checked for every built record at once (EveryRecord_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "records/RecordDb.h"
#include "records/RecordTexts.h"

namespace record_test {

// A text without a width, several thousand bytes long, through the body, a
// save over DAO and the statements over ODBC; empty, it is stored as " ".
template <class Rec>
void LogTravelsWhole(std::string Rec::*log) {
  Rec record = FilledRecord<Rec>();
  record.*log = LongLog();
  EXPECT_EQ(record.CheckLengths(), 1);
  CMsgPacket packet;
  record.Pack(packet);
  Rec unpacked;
  unpacked.Unpack(packet);
  EXPECT_EQ(unpacked.*log, LongLog());

  {
    DaoFile dao;
    dao.Save(record);
    EXPECT_EQ(dao.Loaded<Rec>(SelectAll<Rec>()).*log, LongLog());
  }
  for (bool postgres : {false, true}) {
    OdbcSource odbc(postgres);
    if (!odbc.Ok()) continue;
    const std::string table = Rec::Layout().Table().name;
    Rec empty = record;
    (empty.*log).clear();
    odbc.Db().ExecuteSQL(empty.BuildInsertSql(table));
    EXPECT_EQ(odbc.Loaded<Rec>(SelectAll<Rec>()).*log, " ") << "an empty log is stored as one blank";
    odbc.Db().ExecuteSQL(record.BuildUpdateSql(table));
    EXPECT_EQ(odbc.Loaded<Rec>(SelectAll<Rec>()).*log, LongLog()) << postgres;
  }
}

template <class Rec>
class RecordClass : public testing::Test {};

TYPED_TEST_SUITE_P(RecordClass);

TYPED_TEST_P(RecordClass, IsSavedSoughtAndReloadedThroughASqliteFile) {
  DaoFile set;
  set.SaveSeekAndLoad<TypeParam>();
}

TYPED_TEST_P(RecordClass, IsInsertedAndUpdatedByItsStatementsOverOdbc) {
  for (bool postgres : {false, true}) {
    SCOPED_TRACE(postgres ? "PostgreSQL" : "SQLite");
    OdbcSource set;
    if (!set.Open(postgres)) GTEST_SKIP() << "TALLY_PG_PORT not set: scripts/test.sh starts a PostgreSQL server";
    set.InsertAndUpdate<TypeParam>();
  }
}

REGISTER_TYPED_TEST_SUITE_P(RecordClass, IsSavedSoughtAndReloadedThroughASqliteFile,
                            IsInsertedAndUpdatedByItsStatementsOverOdbc);

}  // namespace record_test
