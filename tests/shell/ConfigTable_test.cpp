/*
 * Tests how CConfigTable turns configuration text into key and value pairs, and where it stops
 * reading. Text reaches the table through LoadText, or from a file through Load, which returns 1
 * when the file was read and 0 when it was missing; Get then looks a key up. Get answers an empty
 * string both for an absent key and for a key without a value, so tests that must tell an empty
 * table apart also check Count.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "shell/ConfigTable.h"

namespace {

std::string ValueIn(const std::string& text, const std::string& key) {
  CConfigTable table;
  table.LoadText(text);
  return table.Get(key);
}

// A line that starts with a blank yields no pair, the first of two equal keys wins, and a value
// keeps its inner blanks but loses those around it. The case with an embedded NUL passes its
// length, 23, because a plain literal would end at the NUL; the table itself stops there, so
// WebFlag is not found.
TEST(ConfigTable, ReadsPairsAsTheFileFormatSays) {
  struct Case {
    std::string text, key, value;
  } cases[] = {
      {"DataCount\t3\n", "DataCount", "3"},
      {"DataCount    3  \n", "DataCount", "3"},
      {" DataCount 3\n", "DataCount", ""},
      {"DataCount\n", "DataCount", ""},
      {"DataCount   \n", "DataCount", ""},
      {"datacount 3\n", "DataCount", ""},
      {"DataCount 2\nDataCount 5\n", "DataCount", "2"},
      {"DataServer1 /srv/My Files/data1.mdb\n", "DataServer1", "/srv/My Files/data1.mdb"},
      {"#DataCount 3\n", "DataCount", ""},
      {"  #DataCount 3\nDataCount 4", "DataCount", "4"},
      {"WebFlag Y\r\nDataCount 1\r\n", "DataCount", "1"},
      {"WebFlag Y\rDataCount 1\r", "DataCount", "1"},
      {"WebFlag Y\nDataCount 1", "WebFlag", "Y"},
      {"DataServer1\t服务器 数据\n", "DataServer1", "服务器 数据"},
      {std::string("DataCount 3\0\nWebFlag Y\n", 23), "WebFlag", ""},
      {"DataCount \t\v 7 \f\n", "DataCount", "7"},
      {"\xEF\xBB\xBF"
       "DataCount 3\n",
       "DataCount", "3"},  // a UTF-8 byte-order mark
      {"WebFlag Y\n\xEF\xBB\xBF"
       "DataCount 3\n",
       "DataCount", ""},  // only at the start
  };
  for (const auto& c : cases) EXPECT_EQ(ValueIn(c.text, c.key), c.value) << c.text;
}

TEST(ConfigTable, ReadsOnlyTheFirst9999BytesOfTheFile) {
  std::string path = testing::TempDir() + "/cfg_long.cfg";
  // The first line takes 12 bytes, the filler 9971 and its newline 1, which makes 9984. The 15
  // bytes left before the limit hold exactly "DataServer1 abc".
  std::string text = "DataCount 3\n" + std::string(9999 - 15 - 12 - 1, '#') + "\nDataServer1 abcdefgh\nWebFlag Y\n";
  // The unnamed stream is closed at the end of this statement, so the file is complete before Load
  // reads it.
  std::ofstream(path, std::ios::binary) << text << std::string(12000 - text.size(), '#');
  CConfigTable table;
  ASSERT_EQ(table.Load(path), 1);
  EXPECT_EQ(table.Get("DataCount"), "3");
  EXPECT_EQ(table.Get("DataServer1"), "abc");  // the line cut at byte 9999 yields the part read
  EXPECT_EQ(table.Get("WebFlag"), "");
  std::remove(path.c_str());
}

TEST(ConfigTable, MissingFileLeavesTheTableEmpty) {
  CConfigTable table;
  // Filled first, to show that a failed Load also drops the pairs of an earlier load.
  table.LoadText("DataCount 3\n");
  EXPECT_EQ(table.Load(testing::TempDir() + "/no_such_file.cfg"), 0);
  EXPECT_EQ(table.Count(), 0);
  EXPECT_EQ(table.Get("DataCount"), "");
}

TEST(ConfigTable, KeepsTheFirst500Pairs) {
  std::string text;
  for (int i = 0; i < 600; ++i) text += "Key" + std::to_string(i) + " v" + std::to_string(i) + "\n";
  CConfigTable table;
  // The 600 lines come to 6980 bytes, so this cut removes nothing and the limit on pairs alone
  // decides the count.
  table.LoadText(text.substr(0, 9999));
  EXPECT_EQ(table.Count(), 500);
  EXPECT_EQ(table.Get("Key499"), "v499");
  EXPECT_EQ(table.Get("Key500"), "");
}

}  // namespace
