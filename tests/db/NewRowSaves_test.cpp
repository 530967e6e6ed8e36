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
#include "db/LikelyNewKeys.h"
#include "platform/Dao.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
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

}  // namespace
