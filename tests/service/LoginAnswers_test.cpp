// The login's own texts: the five parts of a login text, the success answer
// built from the user's row and the replies that carry the answers.
#include <gtest/gtest.h>

#include "records/RecordTexts.h"
#include "records/system/CAdminRec.h"
#include "records/system/CUserInfoRec.h"
#include "service/Login.h"

namespace {

using record_test::F;
using record_test::Repeat;
using record_test::Unpacked;

// The text is cut at each dot and its parts are taken by position. Parts that are absent stay
// empty, so "u01.pw.1" leaves syncDay and CompCode blank, and whatever follows the fifth part is
// dropped. Nothing is trimmed: " 1," keeps its blank and its comma.
TEST(LoginAnswers, LoginTextHasFiveParts) {
  struct Case {
    const char* text;
    LoginText parts;
  } cases[] = {
      {"u01.pw.1.20261201.001", {"u01", "pw", "1", "20261201", "001"}},
      {"u01.pw.1", {"u01", "pw", "1", "", ""}},
      {"u01.pw. 1,.20261201.002.extra.more", {"u01", "pw", " 1,", "20261201", "002"}},
      {"..3..", {"", "", "3", "", ""}},
      {"", {"", "", "", "", ""}},
      {"用户.密码.2.x.001", {"用户", "密码", "2", "x", "001"}},
  };
  for (const Case& c : cases) {
    CAdminRec request;
    request.text = c.text;
    const LoginText parts = ParseLoginText(request);
    EXPECT_EQ(parts.userid, c.parts.userid) << c.text;
    EXPECT_EQ(parts.password, c.parts.password) << c.text;
    EXPECT_EQ(parts.accountSet, c.parts.accountSet) << c.text;
    EXPECT_EQ(parts.syncDay, c.parts.syncDay) << c.text;
    EXPECT_EQ(parts.CompCode, c.parts.CompCode) << c.text;
  }
}

TEST(LoginAnswers, LoginRequestAndRepliesAreReadAndSentWhole) {
  // A request: the version and a login text longer than the column's width.
  const std::string loginText = "a-user-with-a-long-name.secret-password.1.20261201.001-company-code";
  // Guards the premise: with a shorter text the checks below would pass even if the text were cut.
  ASSERT_GT(loginText.size(), 50u);
  // testreqid is the seventh field and the login text the eleventh, the same places that the reply
  // below uses.
  CAdminRec request = Unpacked<CAdminRec>(Repeat(6, "") + "1.05" + F + Repeat(3, "") + loginText + F);
  EXPECT_EQ(request.testreqid, "1.05");
  EXPECT_EQ(request.text, loginText);
  // The company code begins after 51 bytes of the 67, so a cut at 50 would lose it whole.
  EXPECT_EQ(ParseLoginText(request).CompCode, "001-company-code");
  EXPECT_EQ(request.CheckLengths(), 0);

  CUserInfoRec user;
  user.userright = "一级";
  user.userid = "u01";
  user.CompCode = "001";
  const std::string bare = LoginSuccessAnswer(user, "N");
  // Empty columns keep their colons, so each later part stays in its place; the unset ListFlag is
  // still written, as 0.
  EXPECT_EQ(bare, "Y:一级:u01:001::::0:::N");
  user.DepCode = "D1";
  // The permit's own colon goes out unescaped: splitting the full answer at colons gives 12
  // pieces, the bare one 11.
  user.userpermit = "p:1";
  user.CompCodeList = "001,002";
  user.ListFlag = 1;
  user.userlimit = std::string(250, 'L');
  user.username = "张三";
  const std::string full = LoginSuccessAnswer(user, "Y");
  EXPECT_EQ(full, "Y:一级:u01:001:D1:p:1:001,002:1:" + std::string(250, 'L') + ":张三:Y");

  for (const std::string& answer : {std::string(kLoginNotInitialised), std::string(kLoginEnd), bare, full}) {
    CAdminRec reply = LoginReply(answer, 1);
    CMsgPacket packet;
    reply.Pack(packet);
    EXPECT_EQ(packet.msgtype, "AD");
    EXPECT_EQ(packet.msgcode, "LN");
    EXPECT_EQ(packet.src, " ");
    EXPECT_EQ(packet.size, 0);
    // The "1" after "R" is the second argument of LoginReply, read back below as encryptmethod.
    EXPECT_EQ(packet.socketmsg, Repeat(1, "") + Repeat(3, "0") + Repeat(2, "-1") + "R" + F + "1" + F + "0" + F + "P" +
                                    F + answer + F + F);
    CAdminRec back;
    back.Unpack(packet);
    EXPECT_EQ(back.gapfrom, -1);
    EXPECT_EQ(back.gapto, -1);
    EXPECT_EQ(back.encryptmethod, 1);
    EXPECT_EQ(back.testreqid, "R");
    EXPECT_EQ(back.logflag, "P");
    EXPECT_EQ(back.text, answer) << "no width cuts an answer";
  }
}

}  // namespace
