// Sanitizer runs: address
// The text collation of the database files: ASCII letters without regard to
// case, every double-byte character exactly; and the loadable module that
// lets other SQLite tools write to the files.
#include "platform/GbkCollation.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <utility>
#include <vector>

#include "platform/Dao.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"

namespace {

int Compare(std::string_view a, std::string_view b) {
  const int result =
      CompareGbkNoCase(nullptr, static_cast<int>(a.size()), a.data(), static_cast<int>(b.size()), b.data());
  return (result > 0) - (result < 0);
}

TEST(GbkCollation, FoldsSingleByteLettersOnly) {
  const struct {
    const char* a;
    const char* b;
    int order;
  } cases[] = {
      {"abc", "ABC", 0},
      {"u01", "U01", 0},
      {"a", "b", -1},
      {"\xD5\x41", "\xD5\x61", -1},  // 誂 and 誥: two characters
      {"\xD5\x61", "\xD5\x41", 1},
      {"x\xD5\x41", "X\xD5\x41", 0},
      {"\xD5"
       "A",
       "\xD5"
       "a",
       -1},                     // a pair, not a lead byte and a letter
      {"\xD5'A", "\xD5'a", 0},  // a stray lead byte, then single characters
      {"", "", 0},
      {"", "a", -1},
      {"ab", "a", 1},
      {"_", "a", -1},  // small letters sort as NOCASE sorted them: after "_"
      // An ASCII start, then double-byte characters: the pair after the
      // start compares exactly, its trail byte unfolded.
      {"aB\xD5\x41", "Ab\xD5\x41", 0},
      {"ab\xD5\x41", "AB\xD5\x61", -1},
      {"Ab\xD5"
       "A",
       "aB\xD5"
       "a",
       -1},
      {"Ab", "aC", -1},  // the start decides, its letters folded
      {"aZ", "a\xD5\x41", -1},
      {"AB\x80z", "ab\x80Z", 0},  // a byte past ASCII that leads no pair
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Compare(c.a, c.b), c.order) << c.a << " / " << c.b;
    EXPECT_EQ(Compare(c.b, c.a), -c.order) << c.b << " / " << c.a;
  }
}

TEST(GbkCollationFuzz, OrdersConsistently) {
  std::mt19937 random(42);
  const char kBytes[] = "aAbBzZ_@\x81\xD5\xFE\x41\x61\x27\x7F\x80\xFF";
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kBytes - 2), length(0, 5);
  std::vector<std::string> texts(2000);
  for (std::string& text : texts) {
    text.resize(length(random));
    for (char& c : text) c = kBytes[pick(random)];
  }
  std::sort(texts.begin(), texts.end(), [](const std::string& a, const std::string& b) { return Compare(a, b) < 0; });
  for (std::size_t i = 1; i < texts.size(); ++i) {
    ASSERT_LE(Compare(texts[i - 1], texts[i]), 0) << i;
    // Equal texts differ only in the case of single-byte letters: same length.
    if (Compare(texts[i - 1], texts[i]) == 0) {
      EXPECT_EQ(texts[i - 1].size(), texts[i].size());
    }
  }
  for (std::size_t i = 0; i + 2 < texts.size(); i += 3) {
    // Transitive over any three.
    const std::string &a = texts[i], &b = texts[(i * 7 + 1) % texts.size()], &c = texts[(i * 13 + 2) % texts.size()];
    if (Compare(a, b) <= 0 && Compare(b, c) <= 0) {
      EXPECT_LE(Compare(a, c), 0);
    }
  }
}

// A file with the schema: keys that differ in a trail byte are two rows,
// keys that differ in the case of an ASCII letter are one.
TEST(GbkCollation, UniqueKeysOfAFile) {
  const std::string path = OdbcTestEnv::Get().Dir() + "/collation.db";
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  CDaoDatabase file;
  file.Create(path);
  TableSchema table{"Codes", {{"Code", ColumnType::Text, 10}, {"Name", ColumnType::Text, 10}}, {"Code"}, {}};
  CreateMissingTables(file, {&table});
  file.Execute("insert into Codes values ('\xD5\x41', 'first')");
  file.Execute("insert into Codes values ('\xD5\x61', 'second')");
  file.Execute("insert into Codes values ('Ab', 'third')");
  EXPECT_THROW(file.Execute("insert into Codes values ('aB', 'fourth')"), CDbError);
  CDaoRecordset rows(&file);
  rows.Open(DaoOpenType::Snapshot, "select Name from Codes where Code = 'AB'");
  ASSERT_EQ(rows.GetRecordCount(), 1);
  EXPECT_EQ(rows.GetFieldValue(0).text, "third");
  rows.Open(DaoOpenType::Snapshot, "select Name from Codes where Code = '\xD5\x61'");
  ASSERT_EQ(rows.GetRecordCount(), 1);
  EXPECT_EQ(rows.GetFieldValue(0).text, "second");
}

// A connection that compares by bytes for a while: keys that differ in the
// case of a letter are two rows and each "=" finds its own; ordered by bytes,
// capitals before "_" and small letters.
TEST(GbkCollation, AConnectionComparingByBytesTellsLetterCasesApart) {
  const std::string path = OdbcTestEnv::Get().Dir() + "/bybytes.db";
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  CDaoDatabase file;
  file.Create(path);
  TableSchema table{"Codes", {{"Code", ColumnType::Text, 10}, {"Name", ColumnType::Text, 10}}, {"Code"}, {}};
  CreateMissingTables(file, {&table});
  file.SetTextComparison(TextComparison::kByBytes);
  for (const char* row : {"('d01', 'small')", "('D01', 'capital')", "('_', 'line')", "('d0', 'short')"}) {
    file.Execute(std::string("insert into Codes values ") + row);
  }
  EXPECT_THROW(file.Execute("insert into Codes values ('D01', 'again')"), CDbError);
  CDaoRecordset rows(&file);
  for (const auto& [code, name] : {std::pair{"d01", "small"}, std::pair{"D01", "capital"}}) {
    rows.Open(DaoOpenType::Snapshot, CBoundSql{"select Name from Codes where Code = ?", {CDbValue::Text(code)}});
    ASSERT_EQ(rows.GetRecordCount(), 1) << code;
    EXPECT_EQ(rows.GetFieldValue(0).text, name);
  }
  std::vector<std::string> order;
  for (rows.Open(DaoOpenType::Snapshot, "select Code from Codes order by Code"); !rows.IsEOF(); rows.MoveNext()) {
    order.push_back(rows.GetFieldValue(0).text);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"D01", "_", "d0", "d01"}));
  EXPECT_EQ(Compare("D01", "d01"), 0) << "a comparison outside the connection still folds the letters";
}

// Another SQLite program cannot write to the indexed columns without the
// collation; with the module loaded it can, and compares as the server does.
TEST(GbkCollation, ModuleLetsOtherToolsWriteTheFiles) {
  const std::string path = OdbcTestEnv::Get().Dir() + "/module.db";
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  {
    CDaoDatabase file;
    file.Create(path);
    TableSchema table{"Codes", {{"Code", ColumnType::Text, 10}}, {"Code"}, {}};
    CreateMissingTables(file, {&table});
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_NE(sqlite3_exec(db, "insert into Codes values ('a')", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 1, nullptr);
  char* error = nullptr;
  ASSERT_EQ(sqlite3_load_extension(db, TALLY_COLLATION_MODULE, nullptr, &error), SQLITE_OK) << (error ? error : "");
  EXPECT_EQ(sqlite3_exec(db, "insert into Codes values ('a')", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_NE(sqlite3_exec(db, "insert into Codes values ('A')", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, "insert into Codes values ('\xD5\x41')", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, "insert into Codes values ('\xD5\x61')", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

}  // namespace
