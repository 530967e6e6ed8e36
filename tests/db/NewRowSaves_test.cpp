// The saves of rows whose keys are likely new (CAccountSetDb::SaveNewRow), on
// a set kept in a file, which may insert such a row before it looks for its
// key: they end as the other saves do whatever the table's key index, and
// are announced or not as asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "db/AccountSetDb.h"
#include "db/FileStore.h"
#include "db/LikelyNewKeys.h"
#include "platform/Dao.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "records/account/CAccountRec.h"
#include "records/stock/CRecordInsRec.h"
#include "records/system/CSortByRec.h"
#include "records/system/CUserInfoRec.h"

namespace {

// A set file holding the users table (which an open marks logged off), its
// key index made by keyIndex (the catalogue's own when it is empty), and the
// other tables.
std::string SetFileWith(const std::string& keyIndex, std::initializer_list<const char*> others = {}) {
  const std::string path = OdbcTestEnv::Get().Dir() + "/newrows.mdb";
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  CDaoDatabase database;
  database.Create(path);
  std::vector<const char*> tables{"UserInfo"};
  tables.insert(tables.end(), others);
  for (const char* table : tables) {
    for (const std::string& statement :
         CreateTableStatements(MakeTableSchema(*FindTableByName(table)), SchemaDialect::Sqlite)) {
      database.Execute(statement);
    }
  }
  if (!keyIndex.empty()) likely_new_keys::ReplaceUserKeyIndex(database, keyIndex);
  return path;
}

// "userid|CompCode|username" of every stored user, in the order of their rows.
std::vector<std::string> StoredUsers(CAccountSetDb& set) {
  std::vector<std::string> stored;
  CUserInfoRec user;
  auto rows = set.Store().OpenRows({"select * from UserInfo order by rowid", {}});
  for (; !rows->IsEOF(); rows->MoveNext()) {
    rows->Load(user, CUserInfoRec::Layout());
    stored.push_back(user.userid + "|" + user.CompCode + "|" + user.username);
  }
  return stored;
}

// A key that the find finds (another letter case, an empty text for a
// stored blank) updates its row, also where the index would not refuse it
// (not unique, comparing case, missing); a new key adds one. Each save is
// announced unless told not to be.
TEST(NewRowSaves, EndAsTheOtherSavesDoWhateverTheKeyIndex) {
  std::vector<std::string> indexes = likely_new_keys::kUserKeyIndexes;
  indexes.insert(indexes.end(),
                 {"", "CREATE UNIQUE INDEX \"UserInfo__PrimaryKey\" ON \"UserInfo\" (\"CompCode\", \"userid\")",
                  "CREATE UNIQUE INDEX \"UserInfo__PrimaryKey\" ON \"UserInfo\" (\"userid\")",
                  "CREATE INDEX \"UserInfo__Other\" ON \"UserInfo\" (\"username\")"});
  for (const std::string& index : indexes) {
    for (const auto notice : {CAccountSetDb::RowNotice::kAnnounced, CAccountSetDb::RowNotice::kNone}) {
      SCOPED_TRACE(index + (notice == CAccountSetDb::RowNotice::kNone ? ", unannounced" : ""));
      CAccountSetDb set(3);
      set.OpenDao(SetFileWith(index));
      int announced = 0;
      set.ChangeNotices().SetBroadcaster([&](const CMsgPacket&, int32_t number) { announced += number == 3; });
      for (CUserInfoRec& user : likely_new_keys::UserSaves()) {
        ASSERT_EQ(set.SaveNewRow(user, CUserInfoRec::Layout(), notice), 1);
      }
      EXPECT_EQ(StoredUsers(set), likely_new_keys::kStoredUsers);
      EXPECT_EQ(announced, notice == CAccountSetDb::RowNotice::kNone ? 0 : 5);
    }
  }
}

// A double of the key is sought rounded to 10 places: a row whose key
// rounds to a stored one updates that row (its key as stored), as the other
// saves do, though the unique index would take it.
TEST(NewRowSaves, ADoubleKeySoughtRoundedUpdatesTheRowItRoundsTo) {
  struct Save {
    const char* key;
    double number;
    const char* content;
  } saves[] = {{"a", 0.3, "first"}, {"a", 0.1 + 0.2, "second"}, {"b", 1.5, "third"}};
  CAccountSetDb set(3);
  set.OpenDao(SetFileWith("", {"SortBy"}));
  for (const Save& save : saves) {
    CSortByRec row;
    row.key1 = row.key2 = row.key3 = save.key;
    row.num1 = row.num2 = row.num3 = save.number;
    row.content1 = save.content;
    ASSERT_EQ(set.SaveNewRow(row, CSortByRec::Layout(), CAccountSetDb::RowNotice::kNone), 1);
  }
  std::vector<std::string> stored;
  CSortByRec row;
  for (auto rows = set.Store().OpenRows({"select * from SortBy order by rowid", {}}); !rows->IsEOF();
       rows->MoveNext()) {
    rows->Load(row, CSortByRec::Layout());
    stored.push_back(row.key1 + "|" + std::to_string(row.num1 == 0.3) + "|" + row.content1);
  }
  EXPECT_EQ(stored, (std::vector<std::string>{"a|1|second", "b|0|third"}));
}

// A save that the table refuses for another reason than a taken key (a
// second unique index) fails as the other saves fail, with nothing written.
TEST(NewRowSaves, ARowThatAnotherIndexRefusesFailsAsTheOtherSavesDo) {
  CAccountSetDb set(3);
  set.OpenDao(SetFileWith(""));
  set.Execute("CREATE UNIQUE INDEX UserInfo__Name ON UserInfo (username)");
  CUserInfoRec user;
  user.CompCode = "001";
  user.username = "same";
  user.userid = "U1";
  ASSERT_EQ(set.SaveNewRow(user, CUserInfoRec::Layout(), CAccountSetDb::RowNotice::kNone), 1);
  user.userid = "U2";
  EXPECT_THROW(set.SaveNewRow(user, CUserInfoRec::Layout(), CAccountSetDb::RowNotice::kNone), CDbError);
  EXPECT_THROW(set.SaveRow(user, CUserInfoRec::Layout()), CDbError);
  EXPECT_EQ(StoredUsers(set), (std::vector<std::string>{"U1|001|same"}));
}

// "type:value" of every column of every row of the table but the stamp of
// its save, in rowid order, as the file holds them.
std::vector<std::string> StoredValues(CAccountSetDb& set, const char* table) {
  CDaoDatabase& database = dynamic_cast<CFileStore&>(set.Store()).Database();
  std::vector<std::string> stored;
  CDaoRecordset columns(&database);
  columns.Open(DaoOpenType::Snapshot, CBoundSql{"select name from pragma_table_info(?)", {CDbValue::Text(table)}});
  std::string select;
  for (; !columns.IsEOF(); columns.MoveNext()) {
    if (columns.GetFieldValue(0).text == "updatetime") continue;
    const std::string name = "\"" + columns.GetFieldValue(0).text + "\"";
    select += (select.empty() ? "" : " || ',' || ") + ("typeof(" + name + ") || ':' || quote(" + name + ")");
  }
  CDaoRecordset rows(&database);
  rows.Open(DaoOpenType::Snapshot, CBoundSql{"select " + select + " from " + table + " order by rowid", {}});
  for (; !rows.IsEOF(); rows.MoveNext()) stored.push_back(rows.GetFieldValue(0).text);
  return stored;
}

// Rows of two tables saved in turns, each table's later rows inserted before
// any find, from one record per table filled anew for each row: every value
// (texts empty, wide, holding a quote or changed in place to another of the
// same length, whole numbers at their bounds, flags other than 0 and 1,
// doubles that no rounding keeps, -0 after 0), repeated from the row before
// or not, is stored as the save that looks for the key first stores it.
TEST(NewRowSaves, AnInsertBeforeTheFindStoresEachValueAsTheFindFirstSaveDoes) {
  const unsigned char flags[] = {0, 1, 2, 255};
  const int32_t wholes[] = {0, -1, INT32_MAX, INT32_MIN};
  const double reals[] = {0.0, -0.0, 0.1 + 0.2, -123456.789012345678};
  const char* texts[] = {" ", "it's", "\xb0\xa1\xb0\xa2 GBK", "its'"};
  // The values of each row, by their place in the lists above.
  const std::size_t rows[] = {0, 0, 1, 3, 3, 2, 1, 0, 2};
  constexpr std::size_t kRows = std::size(rows);
  auto saveAll = [&](CAccountSetDb& set, bool asNew) {
    CAccountRec account;
    CRecordInsRec line;
    for (std::size_t n = 0; n < kRows; ++n) {
      const std::size_t v = rows[n];
      account.AccountCode = "A" + std::to_string(n);
      account.CompCode = "001";
      account.AccountName = texts[v];
      account.ItemCode = n % 2 == 0 ? "" : "it";
      account.DrCr = account.be = flags[v];
      account.Grade = wholes[v];
      line.IDKey = "L" + std::to_string(n);
      line.RICode = texts[v];
      line.Qty = line.Tax = reals[v];
      line.Flag = wholes[3 - v];
      line.WhCode = std::string(16, n < 4 ? 'x' : 'y');  // the column's whole width
      if (asNew) {
        ASSERT_EQ(set.SaveNewRow(account, CAccountRec::Layout(), CAccountSetDb::RowNotice::kNone), 1);
        ASSERT_EQ(set.SaveNewRow(line, CRecordInsRec::Layout(), CAccountSetDb::RowNotice::kNone), 1);
      } else {
        ASSERT_EQ(set.SaveRow(account, CAccountRec::Layout()), 1);
        ASSERT_EQ(set.SaveRow(line, CRecordInsRec::Layout()), 1);
      }
    }
  };
  std::vector<std::string> expected[2];
  for (const bool asNew : {false, true}) {
    SCOPED_TRACE(asNew ? "new rows" : "saves");
    CAccountSetDb set(3);
    set.OpenDao(SetFileWith("", {"Account", "RecordIns"}));
    saveAll(set, asNew);
    if (!asNew) {
      expected[0] = StoredValues(set, "Account");
      expected[1] = StoredValues(set, "RecordIns");
      ASSERT_EQ(expected[0].size(), kRows);
      ASSERT_EQ(expected[1].size(), kRows);
      continue;
    }
    EXPECT_EQ(StoredValues(set, "Account"), expected[0]);
    EXPECT_EQ(StoredValues(set, "RecordIns"), expected[1]);
  }
}

// The inserts of a table stay right across what changes the statements under
// them: a column added to the table, a save of another key shape, the set
// opened again on another file.
TEST(NewRowSaves, InsertsBeforeTheFindFollowTheTableAndTheFileTheyWriteTo) {
  CAccountSetDb set(3);
  const std::string path = SetFileWith("", {"Account"});
  set.OpenDao(path);
  CAccountRec account;
  account.CompCode = "001";
  auto saveNew = [&](const std::string& code, const std::string& name) {
    account.AccountCode = code;
    account.AccountName = name;
    ASSERT_EQ(set.SaveNewRow(account, CAccountRec::Layout(), CAccountSetDb::RowNotice::kNone), 1);
  };
  auto names = [&] {
    std::vector<std::string> stored;
    CAccountRec row;
    for (auto rows = set.Store().OpenRows({"select * from Account order by rowid", {}}); !rows->IsEOF();
         rows->MoveNext()) {
      rows->Load(row, CAccountRec::Layout());
      stored.push_back(row.AccountCode + "|" + row.AccountName);
    }
    return stored;
  };
  saveNew("A1", "one");
  saveNew("A2", "two");
  set.Execute("ALTER TABLE Account ADD COLUMN extra TEXT");
  saveNew("A3", "three");
  saveNew("A2", "two again");  // a taken key updates its row
  saveNew("", "empty code");   // another shape of key select
  saveNew("A4", "four");
  EXPECT_EQ(names(), (std::vector<std::string>{"A1|one", "A2|two again", "A3|three", "|empty code", "A4|four"}));
  set.Close();
  const std::string other = OdbcTestEnv::Get().Dir() + "/newrows-other.mdb";
  std::filesystem::copy_file(SetFileWith("", {"Account"}), other, std::filesystem::copy_options::overwrite_existing);
  set.OpenDao(other);
  saveNew("B1", "other one");
  saveNew("B2", "other two");
  EXPECT_EQ(names(), (std::vector<std::string>{"B1|other one", "B2|other two"}));
}

}  // namespace
