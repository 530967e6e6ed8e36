// File names and typed lines between the locale's UTF-8 and GBK: a character
// that GBK lacks is never taken for another one.
#include <gtest/gtest.h>

#include "platform/Charsets.h"

namespace {

// The UTF-8 of GBK text.
std::string Utf8(const std::string& gbk) { return ConvertCharset(gbk, "GBK", "UTF-8"); }

TEST(GbkFileNames, ACharacterThatGbkLacksIsShownByItsBytes) {
  if (TerminalCharset() != "UTF-8") GTEST_SKIP() << "the cases are UTF-8 names";
  const struct {
    std::string name, shown, typedText, unheld;
  } cases[] = {
      {"/srv/bk/data1.mdb", "/srv/bk/data1.mdb", "/srv/bk/data1.mdb", ""},
      {Utf8("/备份 目录/账套一"), "/备份 目录/账套一", "/备份 目录/账套一", ""},
      {Utf8("/笑脸") + "\xF0\x9F\x98\x80.mdb", "/笑脸\\xF0\\x9F\\x98\\x80.mdb", "/笑脸????.mdb",
       "\\xF0\\x9F\\x98\\x80"},
      {"/k\xEF\xBD\xB1", "/k\\xEF\\xBD\\xB1", "/k???", "\\xEF\\xBD\\xB1"},  // a half-width kana
      {"/raw\xFF.mdb", "/raw\\xFF.mdb", "/raw?.mdb", "\\xFF"},              // no UTF-8 at all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(FileNameToGbk(c.name), c.shown);
    std::string unheld = "left from before";
    EXPECT_EQ(TerminalToGbk(c.name, &unheld), c.typedText);
    EXPECT_EQ(unheld, c.unheld);
    if (c.unheld.empty()) {
      EXPECT_EQ(GbkToFileName(c.shown), c.name) << "a name that GBK holds goes back";
    }
  }
}

}  // namespace
