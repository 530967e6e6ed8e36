/*
 * Checks the helpers that move values between database fields and program values, for DAO
 * recordsets and for ODBC ones. Reads go by zero-based position and writes by column name; the
 * column map links the two by listing each name with its position. The DAO tests share a fixture
 * that builds a small database file anew for each test, so a write in one test cannot reach
 * another. The ODBC test works on a fresh source of its own.
 */
#include "db/FieldAccess.h"

#include <gtest/gtest.h>

#include "msg/MsgHeader.h"
#include "platform/Dao.h"
#include "platform/Odbc.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"

namespace {

// Covers each column type the getters and setters handle. RICode stands in the next table as well,
// which gives the join test a name that occurs twice.
const TableSchema kLines{"RecordIns",
                         {{"IDKey", ColumnType::Text, 26},
                          {"RICode", ColumnType::Text, 20},
                          {"Qty", ColumnType::Double, 0},
                          {"Flag", ColumnType::Long, 0},
                          {"Done", ColumnType::Bool, 0}},
                         {"IDKey"},
                         {}};
const TableSchema kHeads{
    "RecordIn", {{"RICode", ColumnType::Text, 20}, {"Maker", ColumnType::Text, 20}}, {"RICode"}, {}};

class DaoFieldAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_path = OdbcTestEnv::Get().Dir() + "/fields.mdb";
    // The -wal and -shm files belong to a SQLite database of the same name and must go with it, or
    // an old log could be applied to the new file. Removing a file that does not exist is not an
    // error.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(m_path + suffix);
    m_db.Create(m_path);
    CreateMissingTables(m_db, {&kLines, &kHeads});
    // The values follow the column order of kLines, so a change to the columns there has to be
    // matched here.
    m_db.Execute("insert into RecordIns values ('L1', 'R1', 2.5, 7, 1)");
    // Only the key is given, so the other four columns are NULL; the getter test relies on this
    // row.
    m_db.Execute("insert into RecordIns (IDKey) values ('L2')");
    m_db.Execute("insert into RecordIn values ('R1', 'me')");
  }
  std::string m_path;
  CDaoDatabase m_db;
};

TEST_F(DaoFieldAccessTest, ColumnMapListsUpperCaseNamesWithPositions) {
  CDaoRecordset recordset(&m_db);
  recordset.Open(DaoOpenType::Snapshot, "select IDKey, RICode, Qty from RecordIns");
  EXPECT_EQ(BuildDaoColumnMap(recordset), ",IDKEY-000,RICODE-001,QTY-002,");
  // RICode comes from both tables, so both entries are qualified with their table, while names
  // that occur once stay plain. Positions run on across the join: RecordIns takes 0 to 4, so
  // RecordIn starts at 005.
  recordset.Open(DaoOpenType::Snapshot, "select * from RecordIns, RecordIn where RecordIns.RICode = RecordIn.RICode");
  EXPECT_EQ(BuildDaoColumnMap(recordset),
            ",IDKEY-000,RECORDINS.RICODE-001,QTY-002,FLAG-003,DONE-004,RECORDIN.RICODE-005,MAKER-006,");
}

TEST_F(DaoFieldAccessTest, GettersReadValuesAndNullAsEmpty) {
  CDaoRecordset recordset(&m_db);
  // The order puts L1 with its values first and L2 with its NULLs second, which MoveNext below
  // depends on.
  recordset.Open(DaoOpenType::Snapshot, "select * from RecordIns order by IDKey");
  EXPECT_EQ(GetFieldString(recordset, 1), "R1");
  EXPECT_EQ(GetFieldDouble(recordset, 2), 2.5);
  EXPECT_EQ(GetFieldLong(recordset, 3), 7);
  EXPECT_TRUE(GetFieldBool(recordset, 4));
  EXPECT_EQ(GetFieldString(recordset, 2), "2.5") << "a number read as text is converted, not garbage";
  recordset.MoveNext();
  EXPECT_EQ(GetFieldString(recordset, 1), "");
  EXPECT_EQ(GetFieldDouble(recordset, 2), 0.0);
  EXPECT_EQ(GetFieldLong(recordset, 3), 0);
  EXPECT_FALSE(GetFieldBool(recordset, 4));
  // The five columns have positions 0 to 4, so 5 is the first one out of range. It must throw
  // rather than read as an empty value the way NULL does.
  EXPECT_THROW(GetFieldString(recordset, 5), CDbError) << "a position out of range reaches the caller";
}

TEST_F(DaoFieldAccessTest, SettersWriteByNameAndRefuseUnknownNames) {
  CDaoRecordset recordset(&m_db);
  recordset.Open(DaoOpenType::Dynaset, "select * from RecordIns where IDKey = 'L1'");
  // Edit opens the current row for changes and Update stores them; the setters have to run between
  // the two.
  recordset.Edit();
  // The name is given in lower case on purpose: columns are found without regard to case.
  EXPECT_EQ(SetFieldString(recordset, "ricode", "R9"), 1);
  EXPECT_EQ(SetFieldDouble(recordset, "Qty", -1.25), 1);
  EXPECT_EQ(SetFieldLong(recordset, "Flag", 42), 1);
  EXPECT_EQ(SetFieldBool(recordset, "Done", 0), 1);
  // The refused name does not spoil the edit in progress: Update still stores the four values set
  // before it.
  EXPECT_THROW(SetFieldString(recordset, "NoSuchColumn", "x"), CDbError) << "a value never dropped unsaid";
  recordset.Update();
  // Reads the row back through a new query, so the values come from the table and not from the
  // edit buffer. Positions follow this select list, so RICode is now 0.
  recordset.Open(DaoOpenType::Snapshot, "select RICode, Qty, Flag, Done from RecordIns where IDKey = 'L1'");
  EXPECT_EQ(GetFieldString(recordset, 0), "R9");
  EXPECT_EQ(GetFieldDouble(recordset, 1), -1.25);
  EXPECT_EQ(GetFieldLong(recordset, 2), 42);
  EXPECT_FALSE(GetFieldBool(recordset, 3));
}

TEST_F(DaoFieldAccessTest, PacketPutsItsHeaderAndBodyIntoColumnsOfTheSameName) {
  // Every header field has its column: a field without one would fail the write.
  TableSchema log{"PacketLog", {}, {}, {}};
  for (const char* text : {"entdate", "src", "dest", "sockettype", "msgtype", "msgcode", "sendto", "sendroute",
                           "recvfrom", "recvroute", "rexmit", "reject", "logtime", "socketmsg"}) {
    log.columns.push_back({text, ColumnType::Text, 0});
  }
  for (const char* whole : {"logid", "msgseqno", "size"}) log.columns.push_back({whole, ColumnType::Long, 0});
  // The schema is passed by address and must have all of its columns by now: 14 texts and 3 whole
  // numbers.
  CreateMissingTables(m_db, {&log});
  CMsgPacket packet;
  packet.logid = 12;
  packet.msgtype = "WT2";
  packet.size = -100;
  packet.socketmsg = "body\x08";
  CDaoRecordset recordset(&m_db);
  recordset.Open(DaoOpenType::Dynaset, "PacketLog");
  recordset.AddNew();
  EXPECT_EQ(PutPacketFields(packet, recordset), 1);
  recordset.Update();
  recordset.Open(DaoOpenType::Snapshot, "select entdate, logid, msgtype, size, socketmsg from PacketLog");
  // entdate was never set in the packet and is stored as one blank, not as an empty text or NULL.
  EXPECT_EQ(GetFieldString(recordset, 0), " ");
  EXPECT_EQ(GetFieldLong(recordset, 1), 12);
  EXPECT_EQ(GetFieldString(recordset, 2), "WT2");
  EXPECT_EQ(GetFieldLong(recordset, 3), -100);
  // The control character at the end of the body must survive the way into the table and back.
  EXPECT_EQ(GetFieldString(recordset, 4), "body\x08");
}

TEST(OdbcFieldAccess, MapAndRowTextsOverTheSqliteDriver) {
  CDatabase source;
  source.Open(OdbcTestEnv::Get().FreshSqliteDsn(), "", "");
  source.ExecuteSQL("create table t (idkey varchar(10), Qty double precision, note varchar(10))");
  source.ExecuteSQL("insert into t values ('k', 2.5, NULL)");
  CRecordset recordset(&source);
  recordset.Open("select idkey, Qty, note from t");
  EXPECT_EQ(BuildOdbcColumnMap(recordset), ",IDKEY-000,QTY-001,NOTE-002,");
  // Slots 2 and 3 are filled beforehand to show the difference between a column that is NULL,
  // which is emptied, and a slot past the last column, which is left alone.
  std::string texts[kOdbcRowTexts];
  texts[2] = "old";
  texts[3] = "kept";
  EXPECT_EQ(ReadOdbcRowStrings(recordset, texts), 3);
  EXPECT_EQ(texts[0], "k");
  // Only the first three characters are compared, so the test does not depend on how many decimals
  // the driver writes for a double.
  EXPECT_EQ(texts[1].substr(0, 3), "2.5");
  EXPECT_EQ(texts[2], "") << "NULL reads as the empty text";
  EXPECT_EQ(texts[3], "kept") << "positions past the columns keep what they held";
}

}  // namespace
