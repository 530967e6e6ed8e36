// The system records against real databases made from the generated schema:
// saved, sought and loaded over DAO on a SQLite file, loaded through the SQLite
// ODBC driver, and stored by their own statements on SQLite and PostgreSQL.
// Their keys bring what the stock records lack: parts that are doubles
// (SortBy), keys of two parts, names in small letters, and no seek (Admin).
#include <gtest/gtest.h>

#include "db/InitialisedMark.h"
#include "db/RecordIo.h"
#include "records/RecordDb.h"
#include "records/RecordGroups.h"

namespace {

using record_test::BodyOf;
using record_test::Source;

class SystemRecordDb : public record_test::RecordDaoTest {};

TEST_F(SystemRecordDb, EverySystemRecordIsSavedSoughtAndLoaded) {
  ForEachRecord<SystemRecordTypes>([&]<class Rec>() {
    SCOPED_TRACE(Rec::Layout().Table().name);
    SaveSeekAndLoad<Rec>();
  });
}

TEST_F(SystemRecordDb, EachClassSeeksByItsOwnKeyParts) {
  // Filled records hold "K" and the column's position in each key text.
  ForEachRecord<SystemRecordTypes>([&]<class Rec>() { Save(record_test::FilledRecord<Rec>()); });
  auto seek = [&]<class Rec>(auto... keyParts) {
    CDaoRecordset rows(&m_dao);
    rows.Open(DaoOpenType::Table, Rec::Layout().Table().name);
    rows.SetCurrentIndex(kPrimaryKeyIndex);
    return SeekKey<Rec>(rows, keyParts...);
  };
  EXPECT_EQ(seek.operator()<CGlobalConfigRec>("K0", "K1", "K2"), 1);
  EXPECT_EQ(seek.operator()<CGenericConfigRec>("K0", "K1"), 1);
  EXPECT_EQ(seek.operator()<CGenericConfigRec>("K0", "K2"), 0);
  EXPECT_EQ(seek.operator()<CUserInfoRec>("k0", "K1"), 1);
  EXPECT_EQ(seek.operator()<CSortByRec>("K0", -1.75, "K2", -4.25, "K4", -6.75), 1);
  EXPECT_EQ(seek.operator()<CSortByRec>("K0", -1.75, "K2", -4.25, "K4", 6.75), 0);
  EXPECT_EQ(seek.operator()<CReport1Rec>("K0"), 1);
  EXPECT_EQ(seek.operator()<CReport2Rec>("K1"), 0);
  EXPECT_EQ(seek.operator()<CProcessRegRec>("K0"), 1);
  EXPECT_EQ(seek.operator()<CPrintConfigRec>("K0", "K1", "K2"), 1);
  EXPECT_EQ(seek.operator()<CFieldConfigRec>("K0", "K1", "K2"), 1);
}

TEST_F(SystemRecordDb, SortKeysAreSoughtWithTheirNumbers) {
  CSortByRec sort;
  sort.key1 = "a";
  sort.num1 = 1.25;
  sort.num3 = -0.1;
  sort.content1 = "first";
  Save(sort);
  sort.num1 = 1.5;
  sort.content1 = "second";
  Save(sort);
  CDaoRecordset rows(&m_dao);
  rows.Open(DaoOpenType::Table, "SortBy");
  rows.SetCurrentIndex(kPrimaryKeyIndex);
  ASSERT_EQ(SeekKey<CSortByRec>(rows, "A", 1.25, "", 0.0, "", -0.1), 1);
  CSortByRec found;
  LoadDao(found, rows);
  EXPECT_EQ(found.content1, "first");
  EXPECT_EQ(SeekKey<CSortByRec>(rows, "a", 1.5, "", 0.0, "", -0.1), 1);
  EXPECT_EQ(SeekKey<CSortByRec>(rows, "a", 1.5, "", 0.0, "", 0.1), 0);
}

TEST_F(SystemRecordDb, UsersAndSettingsAreSoughtByTheirKeys) {
  CUserInfoRec user;
  user.userid = "u01";
  user.CompCode = "001";
  user.status = "正常";
  user.ListFlag = 1;
  Save(user);
  CGlobalConfigRec mark = InitialisedMark();
  Save(mark);

  CDaoRecordset users(&m_dao);
  users.Open(DaoOpenType::Table, "UserInfo");
  users.SetCurrentIndex(kPrimaryKeyIndex);
  ASSERT_EQ(SeekKey<CUserInfoRec>(users, "U01", "001"), 1);
  CUserInfoRec found;
  Load(found, users);
  EXPECT_EQ(found.status, "正常");
  EXPECT_EQ(found.ListFlag, 1);
  EXPECT_EQ(SeekKey<CUserInfoRec>(users, "u01", "002"), 0);

  CDaoRecordset settings(&m_dao);
  settings.Open(DaoOpenType::Table, "GlobalConfig");
  settings.SetCurrentIndex(kPrimaryKeyIndex);
  ASSERT_EQ(SeekKey<CGlobalConfigRec>(settings, "X", "Y", "Z"), 1);
  CGlobalConfigRec loaded;
  Load(loaded, settings);
  EXPECT_EQ(loaded.content, "auto");
}

class SystemRecordOdbc : public record_test::RecordOdbcTest {};

TEST_P(SystemRecordOdbc, EverySystemRecordIsInsertedAndUpdatedByItsStatements) {
  ForEachRecord<SystemRecordTypes>([&]<class Rec>() {
    SCOPED_TRACE(Rec::Layout().Table().name);
    InsertAndUpdate<Rec>();
  });
}

TEST_P(SystemRecordOdbc, UpdateFindsSortKeysByTheirWrittenNumbers) {
  // The update's condition writes each number part with ten decimals: a key
  // stored from the same double is found again.
  CSortByRec sort;
  sort.key1 = "k";
  sort.num1 = 0.1;
  sort.num2 = 12345.6789;
  m_db.ExecuteSQL(sort.BuildInsertSql("SortBy"));
  sort.content4 = "changed";
  m_db.ExecuteSQL(sort.BuildUpdateSql("SortBy"));
  EXPECT_EQ(LoadedBody<CSortByRec>("SELECT * FROM SortBy"), BodyOf(sort));
}

INSTANTIATE_TEST_SUITE_P(Sources, SystemRecordOdbc, testing::Values(Source::Sqlite, Source::Postgres),
                         record_test::SourceName);

}  // namespace
