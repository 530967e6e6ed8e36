// Which set a ring of backup files belongs to: the lowest set whose row
// names it, its backup on or off, as the hour's backup and the settings
// dialog both claim the rings.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "db/AccountSetDb.h"
#include "platform/Charsets.h"
#include "platform/Dao.h"
#include "platform/DaoFileCopy.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "shell/Backup.h"
#include "shell/MainFrame.h"
#include "shell/ServerApp.h"
#include "support/ServerProcess.h"

namespace {

using testshell::CountRows;

TEST(BackupRings, EverySetClaimsTheRingOfItsTargetItsBackupOnOrOff) {
  const struct {
    std::vector<BackupTarget> targets;
    std::vector<int32_t> owners;
  } cases[] = {
      {{{"/a/x", true}, {"/a/x", true}, {"/a//x", true}}, {0, 1, 1}},
      {{{"/a/x", false}, {"/a/x", true}, {"/a/x", true}}, {0, 1, 1}},
      {{{"/a/x", true}, {"/a/x", false}, {"/a/./x", true}}, {0, 1, 1}},
      {{{"/a/y", false}, {"/a/x", false}, {"/a/x", true}}, {0, 0, 2}},
      {{{" ", false}, {" ", true}, {"/a/y", true}}, {0, 0, 0}},
      {{{" ", true}, {" ", true}, {"/a/y", true}}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    std::array<BackupTarget, kAutoBackupSets> targets;
    std::copy(c.targets.begin(), c.targets.end(), targets.begin());
    const std::array<int32_t, kAutoBackupSets> owners = RingOwners(targets);
    EXPECT_EQ(std::vector<int32_t>(owners.begin(), owners.begin() + 3), c.owners)
        << c.targets[0].prefix << c.targets[0].enabled << " " << c.targets[1].enabled;
  }
}

// A folder standing where a ring file goes is told with the reason, as a
// folder that cannot take the file is; a copy into it, or under a name
// component too long, fails with the system's reason.
TEST(BackupRings, AFolderWhereTheFileGoesIsToldWithItsReason) {
  const std::string dir = testshell::MakeProgramDir("folderwherefile");
  const std::string ring = dir + "/dataabu1.mdb";
  EXPECT_EQ(BackupFolderProblem(ring), "");
  std::filesystem::create_directory(ring);
  EXPECT_EQ(BackupFolderProblem(ring), "目标文件 " + ring + " 不能使用: Is a directory");
  EXPECT_EQ(BackupFolderProblem(dir + "/missing/dataabu1.mdb"),
            "目标文件夹 " + dir + "/missing 不能使用: No such file or directory");
  CDaoDatabase source;
  source.Create(dir + "/source.mdb");
  try {
    CopyDatabaseToFile(source, ring);
    ADD_FAILURE() << "copied over a folder";
  } catch (const CDbError& error) {
    EXPECT_EQ(std::string(error.what()), "cannot put the database in place at " + ring + ": Is a directory");
  }
  const std::string tooLong = dir + "/" + std::string(300, 'n') + ".mdb";
  try {
    CopyDatabaseToFile(source, tooLong);
    ADD_FAILURE() << "copied under a name too long";
  } catch (const CDbError& error) {
    EXPECT_EQ(std::string(error.what()), "cannot copy the database to " + tooLong + ": File name too long");
  }
  source.Close();
  std::filesystem::remove_all(dir);
}

// Sets 1 and 2 open on files of their own, with the default backup rows.
class BackupRingRun : public testing::Test {
 protected:
  void SetUp() override {
    m_dir = testshell::MakeProgramDir("backuprings");
    std::filesystem::create_directories(m_dir + "/Data");
    std::filesystem::create_directories(m_dir + "/flowfile");
    m_app = std::make_unique<CServerApp>();
    m_app->Settings().programDir = m_dir;
    for (int32_t set : {1, 2}) {
      {
        CDaoDatabase created;
        created.Create(m_app->AccountSetFilePath(set));
        CreateMissingTables(created, RecordSchemas());
      }
      Set(set).OpenDao(m_app->AccountSetFilePath(set));
      Set(set).Execute("insert into UserInfo (userid, CompCode) values ('user" + std::to_string(set) + "', '001')");
    }
    m_app->MainFrame().EnsureAutoBackupSettings();
  }
  void TearDown() override {
    for (int32_t set : {1, 2}) Set(set).Close();
    std::filesystem::remove_all(m_dir);
  }

  CAccountSetDb& Set(int32_t set) { return m_app->AccountSets().Connection(set); }
  std::string CheckAt(const char* stamp) {
    testing::internal::CaptureStdout();
    m_app->MainFrame().CheckAutoBackup(stamp);
    return TerminalToGbk(testing::internal::GetCapturedStdout());
  }
  // Whether the ring file holds the user row of set n's books.
  bool HoldsBooksOf(const std::string& file, int32_t set) {
    return CountRows(file, "select * from UserInfo where userid = 'user" + std::to_string(set) + "'") == 1;
  }

  std::string m_dir;
  std::unique_ptr<CServerApp> m_app;
};

// Set 1's backup turned off, set 2's row naming set 1's ring: the hour
// refuses set 2, told, and set 1's ring file keeps set 1's books; turned on
// again, set 1 backs up into its next ring file.
TEST_F(BackupRingRun, ARingOfASetWhoseBackupIsOffIsNotTakenByAnother) {
  const std::string ringOne = m_dir + "/flowfile/data1abu1.mdb";
  ASSERT_NE(CheckAt("20250301-13:00:00").find("自动备份成功: 套账2"), std::string::npos);
  ASSERT_TRUE(HoldsBooksOf(ringOne, 1));
  Set(1).Execute(std::string("update GlobalConfig set Changer = 'N' where mainid = 'auto1'"));
  Set(1).Execute("update GlobalConfig set content = '" + m_dir + "/flowfile/data1' where mainid = 'auto2'");

  const std::string printed = CheckAt("20250302-13:00:00");
  EXPECT_NE(printed.find("与套账1的是同一组备份文件，套账2不备份，以免替换套账1的备份"), std::string::npos) << printed;
  EXPECT_TRUE(HoldsBooksOf(ringOne, 1));
  EXPECT_FALSE(HoldsBooksOf(ringOne, 2));
  EXPECT_FALSE(std::filesystem::exists(m_dir + "/flowfile/data1abu2.mdb"));

  Set(1).Execute(std::string("update GlobalConfig set Changer = 'Y' where mainid = 'auto1'"));
  CheckAt("20250303-13:00:00");
  EXPECT_TRUE(HoldsBooksOf(m_dir + "/flowfile/data1abu2.mdb", 1));
  EXPECT_FALSE(HoldsBooksOf(m_dir + "/flowfile/data1abu2.mdb", 2));
  EXPECT_TRUE(HoldsBooksOf(ringOne, 1));
}

}  // namespace
