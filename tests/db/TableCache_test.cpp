// The table cache over a template database file: its slots and their
// indexes, the name rule, the saves by key and by query, the saves with
// notice and the change packets.
#include "db/TableCache.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "db/LikelyNewKeys.h"
#include "db/RecordIo.h"
#include "db/RowTestUtil.h"
#include "msg/TextHelpers.h"
#include "net/ServerSocket.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "records/account/CACBankRec.h"
#include "records/account/CACSumRec.h"
#include "records/base/CCustomerRec.h"
#include "records/stock/CFIFOCostRec.h"
#include "records/stock/CFILOCostRec.h"
#include "records/system/CAdminRec.h"
#include "records/system/CUserInfoRec.h"
#include "service/ChangeBroadcast.h"
#include "service/ClientState.h"

namespace {

using row_test::BodyOf;
using row_test::CopyColumns;
using row_test::Fill;

// The lookup's result is dereferenced unchecked, so the name must be one of the table list.
const TableEntry& Table(const char* name) { return *FindTableByName(name); }

// Gives a path at which no file is left. SQLite's "-wal" and "-shm" companions go too, as a log
// left from an earlier database must not meet a new file of the same name. Removing a file that is
// not there is no error.
std::string FreshPath(const std::string& name) {
  const std::string path = OdbcTestEnv::Get().Dir() + "/" + name;
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  return path;
}

// A template file holding the given tables under the given names.
std::string TemplateWith(const std::vector<std::pair<std::string, const char*>>& tables) {
  // Every call uses the same file name and removes the file of the call before, so a cache opened
  // on that earlier file must be gone by then. The loops below see to it by making their cache
  // inside the loop body.
  const std::string path = FreshPath("named.mdb");
  CDaoDatabase database;
  database.Create(path);
  for (const auto& [templateName, catalogName] : tables) {
    TableSchema schema = MakeTableSchema(Table(catalogName));
    // Only the name is replaced; columns and indexes stay those of the catalogue table.
    // {"Customer", "CustomerClass"} thus gives a table named Customer with the indexes of
    // CustomerClass.
    schema.name = templateName.c_str();
    for (const std::string& statement : CreateTableStatements(schema, SchemaDialect::Sqlite))
      database.Execute(statement);
  }
  return path;
}

// Gives each test a cache on a new template file and records every notice in m_announced, in the
// order sent, so that a test can check both what was stored and what was announced.
class TableCacheTest : public testing::Test {
 protected:
  void SetUp() override {
    m_notices.SetBroadcaster([this](const CMsgPacket& change, int32_t set) { m_announced.push_back({change, set}); });
    // No file is at the path, so the open has to make it with its tables. Each test therefore
    // starts from empty tables, and the counts need no allowance for earlier rows.
    m_cache.Open(FreshPath("template.mdb"));
  }

  // Reads the first column of the first row as a whole number, so the statement must yield one
  // there, as "select count(*)" does.
  long Count(const std::string& sql) {
    CDaoRecordset rows(&m_cache.Database());
    rows.Open(DaoOpenType::Snapshot, sql);
    return rows.GetFieldValue(0).whole;
  }

  // The stored row of the record's key, found through the table's key slot.
  bool Stored(CMsgHeader& row, const RecordLayout& layout) {
    // Position 0 is the slot on the key's index. The table must be one with slots, as SlotOf
    // answers kNoSlot for the others.
    CDaoRecordset& key = *m_cache.Slot(CTableCache::SlotOf(layout.Table(), 0));
    std::vector<CDbValue> values;
    // The values are gathered in the order of the key's columns, since the seek matches them to
    // the index by position.
    for (const RecordColumn* c : layout.Key()) {
      switch (c->column->type) {
        case ColumnType::Text: values.push_back(CDbValue::Text(record_ops::TextOf(row, *c))); break;
        case ColumnType::Long: values.push_back(CDbValue::Long(record_ops::LongOf(row, *c))); break;
        default: values.push_back(CDbValue::Double(record_ops::DoubleOf(row, *c))); break;
      }
    }
    // Only the key columns of the row need be set on entry. When the key is not found the row is
    // left as it was; when found, the load replaces its values, the key as stored included.
    if (!record_io::SeekKey(layout, key, values)) return false;
    record_io::LoadDao(row, layout, key);
    return true;
  }

  // Declared before m_cache, which is constructed from it: members are made in the order of their
  // declaration and destroyed in reverse.
  CChangeNotices m_notices;
  CTableCache m_cache{m_notices};
  std::vector<row_test::Announced> m_announced;
};

TEST_F(TableCacheTest, EveryCachedTableHasASlotPerIndexWithThatIndexCurrent) {
  // Runs through all tables without a gap: a slot's number is the count of slots of the tables
  // before it plus its position in its own table.
  std::size_t slots = 0;
  for (const TableEntry& table : CatalogTables()) {
    if (table.flags.cache != CacheForm::kSeek) {
      EXPECT_EQ(CTableCache::SlotOf(table, 0), CTableCache::kNoSlot) << table.name;
      continue;
    }
    const std::vector<CDaoDatabase::IndexInfo> indexes = m_cache.Database().Indexes(table.name);
    // The table's slots end at the first kNoSlot. A table with more slots than indexes fails as
    // well, as at() throws past the end.
    for (int position = 0; CTableCache::SlotOf(table, position) != CTableCache::kNoSlot; ++position) {
      EXPECT_EQ(CTableCache::SlotOf(table, position), slots) << table.name << " " << position;
      CDaoRecordset* recordset = m_cache.Slot(slots++);
      ASSERT_NE(recordset, nullptr) << table.name;
      EXPECT_EQ(recordset->GetCurrentIndex(), indexes.at(position).name) << table.name;
    }
  }
  EXPECT_EQ(slots, CTableCache::SlotCount());
  // ACBank takes slots 0 and 1, so the next table, ACBankKeeping, starts at 2.
  EXPECT_EQ(CTableCache::SlotOf(Table("ACBank"), 1), 1u);
  EXPECT_EQ(CTableCache::SlotOf(Table("ACBankKeeping"), 0), 2u);
  for (const char* none : {"Admin", "FIFOCost", "FILOCost", "InstantMessage", "OAEvents"}) {
    EXPECT_EQ(CTableCache::SlotOf(Table(none), 0), CTableCache::kNoSlot) << none;
  }

  // Customer's three slots seek by its key, its second key and its short name.
  CCustomerRec customer;
  customer.CusCode = "C1";
  customer.CompCode = "001";
  customer.CusName = "Acme";
  customer.CusShort = "AC";
  ASSERT_EQ(m_cache.Save(customer), 1);
  // Each list follows the column order of its index: the key has the code before the company, the
  // other two have the company first.
  const std::vector<std::vector<CDbValue>> keys = {{CDbValue::Text("C1"), CDbValue::Text("001")},
                                                   {CDbValue::Text("001"), CDbValue::Text("Acme")},
                                                   {CDbValue::Text("001"), CDbValue::Text("AC")}};
  for (int position = 0; position < 3; ++position) {
    CDaoRecordset& slot = *m_cache.Slot(CTableCache::SlotOf(Table("Customer"), position));
    EXPECT_TRUE(slot.Seek("=", keys[position])) << position;
  }
  EXPECT_EQ(CTableCache::SlotOf(Table("Customer"), 3), CTableCache::kNoSlot);
}

TEST(TableCacheNames, TemplateTablesFillTheSlotsOfTheirComparedName) {
  // Cases three and four hold the same two tables made in opposite orders: when both names match,
  // the one made later holds the slots. "A_B_ACBank" does not match, so the open makes ACBank
  // beside it.
  struct Case {
    std::vector<std::pair<std::string, const char*>> tables;
    const char* catalogTable;
    const char* holder;  // the template table that ends up holding the slots
  } cases[] = {
      {{{"Old_Customer", "Customer"}}, "Customer", "Old_Customer"},
      {{{"ACBank_", "ACBank"}}, "ACBank", "ACBank_"},
      {{{"ACBank", "ACBank"}, {"Old_ACBank", "ACBank"}}, "ACBank", "Old_ACBank"},
      {{{"Old_ACBank", "ACBank"}, {"ACBank", "ACBank"}}, "ACBank", "ACBank"},
      {{{"A_B_ACBank", "ACBank"}}, "ACBank", "ACBank"},  // matches nothing: ACBank is made
      {{{"ACBank", "ACBank"}}, "Period", "Period"},      // a missing table is made
  };
  for (const Case& c : cases) {
    CChangeNotices notices;
    CTableCache cache(notices);
    cache.Open(TemplateWith(c.tables));
    const TableEntry& table = Table(c.catalogTable);
    EXPECT_EQ(cache.TemplateTableOf(table), c.holder) << c.holder;
    for (int position = 0; CTableCache::SlotOf(table, position) != CTableCache::kNoSlot; ++position) {
      EXPECT_NE(cache.Slot(CTableCache::SlotOf(table, position)), nullptr) << c.holder << " " << position;
    }
    // ACBank is saved in every case, also in those about Customer and Period, where the template
    // lacks it and the open has to make it.
    CACBankRec bank;
    bank.BankCode = "B1";
    EXPECT_EQ(cache.Save(bank), 1);
    CDaoRecordset rows(&cache.Database());
    // The count is taken from the table that holds the slots. In the cases with both ACBank and
    // Old_ACBank, a save into the other table would give 0 here.
    rows.Open(DaoOpenType::Snapshot, "select count(*) from " + cache.TemplateTableOf(Table("ACBank")));
    EXPECT_EQ(rows.GetFieldValue(0).whole, 1) << "the save writes where the slots are; " << c.holder;
  }
}

TEST(TableCacheNames, ATemplateThatCannotServeTheCacheFailsToOpenNamingWhy) {
  struct Case {
    std::vector<std::pair<std::string, const char*>> tables;
    // Looked for as a part of the error's message, which may say more around it.
    const char* reason;
  } cases[] = {
      {{{"acbank", "ACBank"}}, "table ACBank is there only under another letter case"},
      {{{"Customer", "CustomerClass"}}, "Customer has 2 indexes, the cache opens 3"},
      {{{"Old_Person", "Department"}}, "its first index PrimaryKey is not the key"},
  };
  for (const Case& c : cases) {
    CChangeNotices notices;
    CTableCache cache(notices);
    try {
      cache.Open(TemplateWith(c.tables));
      ADD_FAILURE() << c.reason;
    } catch (const CDbError& error) {
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
  }
  CChangeNotices notices;
  CTableCache cache(notices);
  // Only the path is made up, no folder is created, so the database file cannot be made there.
  const std::string folder = FreshPath("no-such-folder");
  EXPECT_THROW(cache.Open(folder + "/SampleData.mdb"), CDbError);
}

// A template made by an earlier version, its tables without a column of the
// table list, under their own name and under another: the open adds the
// columns, so that the cache's saves keep their values; a save that still
// finds no column fails rather than drop the value.
TEST(TableCacheColumns, TheOpenAddsTheColumnsThatTemplateTablesLack) {
  // One table of each kind: ACBank has slots in the cache, FIFOCost has none and is saved by
  // query. Both must get their columns back.
  const std::string path = TemplateWith({{"Old_ACBank", "ACBank"}, {"FIFOCost", "FIFOCost"}});
  {
    CDaoDatabase database;
    database.Open(path);
    // Stored before Memo is dropped, so the text 'old' goes with the column. The column added by
    // the open must then read empty for this row.
    database.Execute(std::string("insert into Old_ACBank (BankCode, Memo) values ('B0', 'old')"));
    for (const char* drop : {"alter table Old_ACBank drop column Memo", "alter table FIFOCost drop column Cost"}) {
      database.Execute(std::string(drop));
    }
  }
  CChangeNotices notices;
  CTableCache cache(notices);
  cache.Open(path);
  CACBankRec bank;
  bank.BankCode = "B1";
  bank.Memo = "kept";
  EXPECT_EQ(cache.Save(bank), 1);
  CFIFOCostRec layer;
  layer.IDKey = "L1";
  layer.Cost = 2.5;
  EXPECT_EQ(cache.Save(layer), 1);
  CDaoRecordset rows(&cache.Database());
  // The order puts B0, the row held before, first and B1, the cache's save, second.
  rows.Open(DaoOpenType::Snapshot, "select BankCode, Memo from Old_ACBank order by BankCode");
  ASSERT_EQ(rows.GetRecordCount(), 2);
  EXPECT_EQ(rows.GetFieldValue(1).text, "") << "a row held before reads the initial value";
  rows.MoveNext();
  EXPECT_EQ(rows.GetFieldValue(1).text, "kept");
  rows.Open(DaoOpenType::Snapshot, "select Cost from FIFOCost");
  EXPECT_EQ(rows.GetFieldValue(0).real, 2.5);

  // Closes the recordset on FIFOCost before its table is altered.
  rows.Close();
  // The column goes after the open has completed the tables, so nothing puts it back and the save
  // itself meets the gap.
  cache.Database().Execute(std::string("alter table FIFOCost drop column Qty"));
  EXPECT_THROW(cache.Save(layer), CDbError);
}

// Tables of every key shape: texts of one to six parts, whole-number and
// double parts. Each record is added, found, then saved again with other
// values: one row, updated, its key as first stored.
TEST_F(TableCacheTest, KeyFormSavesAddThenUpdateByEveryKeyShape) {
  for (const char* name : {"ACBank", "UserInfo", "CurrentStock", "ACSumCheck", "ACSumDeptCheck", "CurrentStocks",
                           "HRsSuitItem", "ManuCompute", "SortBy"}) {
    const BuiltRecord& built = *FindBuiltRecordByName(name);
    const RecordLayout& layout = built.layout();
    // The first record adds the row, the second updates it, and the third takes what is read back.
    std::unique_ptr<CMsgHeader> first = built.make(), second = built.make(), stored = built.make();
    Fill(*first, layout, "k");
    ASSERT_EQ(m_cache.SaveRow(*first, layout), 1) << name;
    // Only the key is copied, so the other values compared below can have come from the file
    // alone.
    CopyColumns(*stored, *first, layout.Key());
    ASSERT_TRUE(Stored(*stored, layout)) << name;
    EXPECT_EQ(BodyOf(*stored, layout), BodyOf(*first, layout)) << name;

    Fill(*second, layout, "other");
    // Fill also changes the key columns. Without the first record's key put back, this save would
    // add a second row and the count below would be 2.
    CopyColumns(*second, *first, layout.Key());
    ASSERT_EQ(m_cache.SaveRow(*second, layout), 1) << name;
    EXPECT_EQ(Count(std::string("select count(*) from ") + name), 1) << name;
    ASSERT_TRUE(Stored(*stored, layout)) << name;
    EXPECT_EQ(BodyOf(*stored, layout), BodyOf(*second, layout)) << name;

    std::unique_ptr<CMsgHeader> missing = built.make();
    Fill(*missing, layout, "absent");
    // A key that was never saved must not be found, which shows that the seek wants an equal key
    // and does not settle for a near one.
    EXPECT_FALSE(Stored(*missing, layout)) << name;
  }
  EXPECT_TRUE(m_announced.empty()) << "plain saves announce nothing";
}

TEST_F(TableCacheTest, AnUpdateLeavesTheStoredKeyColumnsAsTheyAre) {
  CUserInfoRec user;
  user.userid = "Admin";
  user.CompCode = "001";
  user.username = "first";
  ASSERT_EQ(m_cache.Save(user), 1);
  // Differs from the stored key in letter case alone, so the seek finds the row and the save
  // updates it instead of adding one.
  user.userid = "ADMIN";  // the same key to the files' comparison
  user.username = "second";
  ASSERT_EQ(m_cache.Save(user), 1);
  EXPECT_EQ(Count("select count(*) from UserInfo"), 1);
  // The column compares without regard to case, so "collate binary" is needed to tell 'Admin' from
  // 'ADMIN'. The new username in the same row proves that the update did take place.
  EXPECT_EQ(Count("select count(*) from UserInfo where userid = 'Admin' collate binary and username = 'second'"), 1);
}

// A template whose UserInfo key index is made by the given statement.
std::string TemplateWithUserKey(const std::string& keyIndex) {
  const std::string path = TemplateWith({{"UserInfo", "UserInfo"}});
  CDaoDatabase database;
  database.Open(path);
  likely_new_keys::ReplaceUserKeyIndex(database, keyIndex);
  return path;
}

// The saves of rows whose keys are likely new end as the other saves do,
// whatever the key's index: a key that the seek finds (another letter case,
// an empty text for a stored blank) updates its row, also where the index
// would not refuse it (not unique, or comparing case); a new key adds one.
TEST(TableCacheNewKeys, SavesOfLikelyNewKeysEndAsTheOtherSavesDo) {
  for (const std::string& index : likely_new_keys::kUserKeyIndexes) {
    CChangeNotices notices;
    int announced = 0;
    // The comparison adds 1 or 0, so a notice sent under any other set number is not counted and
    // shows as a total below 5.
    notices.SetBroadcaster([&](const CMsgPacket&, int32_t set) { announced += set == CTableCache::kAccountSetNumber; });
    CTableCache cache(notices);
    cache.Open(TemplateWithUserKey(index));
    for (CUserInfoRec& user : likely_new_keys::UserSaves()) {
      ASSERT_EQ(cache.SaveNewRowAndNotify(user, CUserInfoRec::Layout()), 1) << index;
    }
    CDaoRecordset rows(&cache.Database());
    // The rowid order is the order in which the rows were added; an update in SQLite leaves a
    // row's rowid alone, so the list can be compared as a whole.
    rows.Open(DaoOpenType::Snapshot, "select userid, CompCode, username from UserInfo order by rowid");
    std::vector<std::string> stored;
    for (; !rows.IsEOF(); rows.MoveNext()) {
      // The bar keeps the columns apart, so a value that ends up in the wrong column changes the
      // text.
      stored.push_back(rows.GetFieldValue(0).text + "|" + rows.GetFieldValue(1).text + "|" +
                       rows.GetFieldValue(2).text);
    }
    EXPECT_EQ(stored, likely_new_keys::kStoredUsers) << index;
    // The same five notices are expected for every form of the index: how a save came to add or
    // update its row must not show in what is announced.
    EXPECT_EQ(announced, 5) << index;
  }
}

TEST_F(TableCacheTest, OverWideTextsAreRefusedWithNothingWritten) {
  CACBankRec bank;
  bank.BankCode = "B1";
  // One character over the column's width of 16, the nearest length that must be refused; 16
  // itself is accepted at the end of the test.
  bank.CompCode = std::string(17, '1');
  EXPECT_EQ(m_cache.Save(bank), 0);
  EXPECT_EQ(m_cache.SaveAndNotify(bank), 0);
  CFIFOCostRec layer;
  layer.IDKey = std::string(27, 'k');
  layer.updatetime = "kept";
  EXPECT_EQ(m_cache.SaveAndNotify(layer), 0);
  EXPECT_EQ(layer.updatetime, "kept") << "the width check comes before the stamp";
  // Neither count can be negative, so a sum of 0 proves both tables empty in one query.
  EXPECT_EQ(Count("select (select count(*) from ACBank) + (select count(*) from FIFOCost)"), 0);
  EXPECT_TRUE(m_announced.empty());

  bank.CompCode = std::string(16, '1');  // exactly its width
  EXPECT_EQ(m_cache.Save(bank), 1);
  EXPECT_EQ(Count("select count(*) from ACBank"), 1);
}

TEST_F(TableCacheTest, QueryFormSavesFindTheRowByItsFirstColumn) {
  CAdminRec counter;
  // The keys of both records hold a quote. These saves find their row by a query, so a quote that
  // ended the text early would break the search or miss the row.
  counter.countername = "it's";
  counter.text = "one";
  CFIFOCostRec layer;
  layer.IDKey = "L'1";
  layer.Qty = 2;
  layer.updatetime = "as sent";
  // The first round adds the rows and the second must find and update them: text goes from "one"
  // to "two" and Cost from 1.5 to 2.5, with one row left in each table.
  for (int round = 0; round < 2; ++round) {
    counter.text = round == 0 ? "one" : "two";
    layer.Cost = round + 1.5;
    ASSERT_EQ(m_cache.Save(counter), 1);
    ASSERT_EQ(m_cache.Save(layer), 1);
  }
  EXPECT_EQ(Count("select count(*) from Admin"), 1);
  EXPECT_EQ(Count("select count(*) from Admin where countername = 'it''s' and text = 'two'"), 1);
  EXPECT_EQ(Count("select count(*) from FIFOCost"), 1);
  EXPECT_EQ(Count("select count(*) from FIFOCost where IDKey = 'L''1' and Cost = 2.5 and updatetime = 'as sent'"), 1)
      << "a plain save keeps the record's updatetime";
}

TEST_F(TableCacheTest, QueryFormSavesWithNoticeStampTheRow) {
  CFILOCostRec layer;
  layer.IDKey = "L1";
  layer.updatetime = "old";
  ASSERT_EQ(m_cache.SaveAndNotify(layer), 1);
  // The save writes its stamp into the caller's record too, which lets the test compare that
  // record with the stored row and the packet.
  ASSERT_EQ(layer.updatetime.size(), 17u) << layer.updatetime;
  EXPECT_NE(layer.updatetime, "old");
  ASSERT_EQ(m_cache.SaveAndNotify(layer), 1);
  // The layer now holds the stamp of the second save. One row with that stamp shows that the
  // second save updated the row of the first.
  EXPECT_EQ(Count("select count(*) from FILOCost where updatetime = '" + layer.updatetime + "'"), 1);
  ASSERT_EQ(m_announced.size(), 2u);
  // The last notice is the one to compare, as the record now carries the stamp of the second save.
  EXPECT_EQ(m_announced.back().change.msgtype, "12Q");
  EXPECT_EQ(m_announced.back().change.socketmsg, BodyOf(layer, CFILOCostRec::Layout()));
}

TEST_F(TableCacheTest, ASaveWithNoticeAnnouncesItsRowOnceToNoClient) {
  CACSumRec sum;
  sum.Year = "2024";
  sum.AccountCode = "1001";
  sum.CompCode = "001";
  sum.Dr3 = 12.5;
  // Set to a text that no clock would give, so that the packet's logtime below can only have been
  // taken over from the record.
  sum.logtime = "from the request";
  ASSERT_EQ(m_cache.SaveAndNotify(sum), 1);
  ASSERT_EQ(m_announced.size(), 1u);
  // Refers into m_announced, so it may be used only up to the next save with notice: that adds an
  // element and may move the others.
  const CMsgPacket& change = m_announced[0].change;
  EXPECT_EQ(change.msgtype, "102");
  EXPECT_EQ(change.msgcode, "TS");
  EXPECT_EQ(change.sendto, " ");
  EXPECT_EQ(change.sendroute, "FIRM");
  EXPECT_EQ(change.logtime, "from the request");
  EXPECT_EQ(change.socketmsg, BodyOf(sum, CACSumRec::Layout()));
  EXPECT_EQ(m_announced[0].setNumber, CTableCache::kAccountSetNumber);

  // Even a row of a table whose changes clients receive (UserInfo) reaches
  // no client of any set, as the cache's number is no set's.
  CUserInfoRec user;
  user.userid = "u1";
  user.CompCode = "001";
  ASSERT_EQ(m_cache.SaveAndNotify(user), 1);
  const CMsgPacket& userChange = m_announced.back().change;
  CServerSocket client(nullptr);
  CClientLogin& login = LoginOf(client);
  login.userId = "t1";
  login.compCode = "001";
  login.userRight = "一级";
  client.SetLoggedIn(true);
  login.set = 1;
  // The counter-check: this login does receive the row when it comes from set 1, so the zeros in
  // the loop below are due to the set number and not to the login's rights or company.
  ASSERT_EQ(FilterChange(client, userChange, 1, ""), 1) << "the same row from set 1 reaches its client";
  for (int32_t set = 1; set <= 19; ++set) {  // the numbers a login accepts
    login.set = set;
    EXPECT_EQ(FilterChange(client, userChange, m_announced.back().setNumber, ""), 0) << set;
  }
}

// The msgtype chooses the table: in this test "86" leads to ACBank and "UR" to UserInfo, whatever
// record the body was packed from.
TEST_F(TableCacheTest, ChangePacketsAreSavedByTheirTableCode) {
  CACBankRec bank;
  bank.BankCode = "B1";
  bank.CompCode = "001";
  bank.BankName = "first";
  CMsgPacket packet;
  bank.Pack(packet);
  packet.msgtype = "86";
  packet.msgcode = "TS";
  EXPECT_EQ(m_cache.SavePacket(packet), 1);
  EXPECT_EQ(Count("select count(*) from ACBank where BankName = 'first'"), 1);

  // The body stays that of a bank while the code changes. The answer is 1 for these codes too, so
  // it does not tell that a row was written; the counts below do.
  for (const char* code : {"148", "2b", "zz", "IM"}) {
    CMsgPacket other = packet;
    other.msgtype = code;
    EXPECT_EQ(m_cache.ApplyChangeToCache(other), 1) << code;
  }
  // Too wide for its column. Save answers 0 for such a row, but the packet form answers 1 all the
  // same.
  bank.BankCode = std::string(71, 'b');
  bank.Pack(packet);
  packet.msgtype = "86";
  EXPECT_EQ(m_cache.SavePacket(packet), 1) << "a refused row still answers 1";
  // Still the one row of the first packet: neither the refused bank nor the packets with other
  // codes added any.
  EXPECT_EQ(Count("select count(*) from ACBank"), 1);
  EXPECT_EQ(Count("select count(*) from RecordOuts"), 0);
  // Nothing has been announced up to here, so the single notice counted at the end belongs to the
  // UserInfo packet.
  EXPECT_TRUE(m_announced.empty());

  CUserInfoRec user;
  user.userid = "u1";
  user.CompCode = "001";
  user.userpassword = "secret";
  user.Pack(packet);
  packet.msgtype = "UR";
  EXPECT_EQ(m_cache.ApplyChangeToCache(packet), 1);
  // The password sent is replaced by one blank before the row is stored, while the key is kept as
  // sent.
  EXPECT_EQ(Count("select count(*) from UserInfo where userid = 'u1' and userpassword = ' '"), 1);
  ASSERT_EQ(m_announced.size(), 1u);
  // The announced body must not carry the password either, as the notice goes out separately from
  // the stored row.
  EXPECT_EQ(m_announced[0].change.socketmsg.find("secret"), std::string::npos);
}

TEST_F(TableCacheTest, StatementsRunOnTheTemplate) {
  CACBankRec bank;
  bank.BankCode = "B1";
  ASSERT_EQ(m_cache.Save(bank), 1);
  // "delete *" is the Access form, which SQLite's own grammar does not take, so ExecuteDao has to
  // accept it for a template that is an SQLite file.
  EXPECT_EQ(m_cache.ExecuteDao("delete * from ACBank "), 1);
  EXPECT_EQ(Count("select count(*) from ACBank"), 0);
  // A statement that fails is reported by an exception and not by the returned number.
  EXPECT_THROW(m_cache.ExecuteDao("delete * from NoSuchTable"), CDbError);
}

}  // namespace
