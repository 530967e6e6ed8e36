// Sanitizer runs: address thread
// The per-client change filter, case by case, on connection sockets that
// carry a login.
#include <gtest/gtest.h>

#include "net/ServerSocket.h"
#include "records/account/CACVoucherRec.h"
#include "records/base/CCustomerRec.h"
#include "records/base/CWarehousesRec.h"
#include "records/office/COADiscussionRec.h"
#include "records/office/COADiscussionsRec.h"
#include "records/office/COAEventsRec.h"
#include "service/ChangeBroadcast.h"
#include "service/ClientState.h"
#include "support/TestPackets.h"

namespace {

using test_packets::Change;

// What a login puts on a connection and the filter compares with a change: user, company,
// department, level and the set the client works in.
struct Client {
  const char* userid;
  const char* CompCode;
  const char* DepCode;
  const char* userright;
  int32_t set;
};

CMsgPacket CustomerOf(const char* company) {
  CCustomerRec row;
  row.CusCode = "C1";
  row.CompCode = company;
  return Change(row);
}

// Fills just the three receiver columns, so a test decides by its arguments which of them can
// match a client.
CMsgPacket Event(const char* company, const char* department, const char* user) {
  COAEventsRec row;
  row.ReceiverCompCode = company;
  row.ReceiverDepCode = department;
  row.ReceiverID = user;
  return Change(row);
}

// The member pointer picks both the record class and its department column, because the two
// discussion classes name that column differently.
template <class Rec>
CMsgPacket Discussion(std::string Rec::*department, const char* value, const char* company) {
  Rec row;
  row.*department = value;
  row.CompCode = company;
  return Change(row);
}

// Writes the login data even when loggedIn is false, so a refusal then comes from the flag alone
// and not from missing data.
void LogIn(CServerSocket& socket, const Client& c, bool loggedIn = true) {
  CClientLogin& login = LoginOf(socket);
  login.userId = c.userid;
  login.compCode = c.CompCode;
  login.depCode = c.DepCode;
  login.userRight = c.userright;
  login.set = c.set;
  socket.SetLoggedIn(loggedIn);
}

// Uses a new socket for each call, so no login is left over from an earlier case. The result is 1
// when the client gets the change and 0 when not.
int Filter(const Client& c, const CMsgPacket& change, int32_t set, bool loggedIn = true, const char* webFlag = "") {
  CServerSocket socket(nullptr);
  LogIn(socket, c, loggedIn);
  return FilterChange(socket, change, set, webFlag);
}

// kTop and kOf001 share company, department and set, so where their results differ the cause is
// the level or the user id.
constexpr Client kTop{"t1", "001", "D1", "一级", 1};
constexpr Client kOf001{"u1", "001", "D1", "二级", 1};
constexpr Client kOf002{"u2", "002", "D2", "二级", 1};
constexpr Client kOf000{"u0", "000", "D0", "二级", 1};

// A row of company 000 reaches other companies under the flags "N" and "", but not under "Y"; a
// client of 000 still gets it then, as its own company's row. An empty company code is not treated
// as shared.
TEST(ChangeFilter, BaseRowsByCompanyLevelAndWebFlag) {
  struct Case {
    Client client;
    CMsgPacket change;
    const char* webFlag;
    int expected;
  } cases[] = {
      {kTop, CustomerOf("002"), "Y", 1},  // the first level sees every company
      {kOf001, CustomerOf("001"), "N", 1},      {kOf002, CustomerOf("001"), "N", 0},
      {kOf002, CustomerOf("000"), "N", 1},  // the shared company
      {kOf002, CustomerOf("000"), "", 1},       {kOf002, CustomerOf("000"), "Y", 0},
      {kOf000, CustomerOf("000"), "Y", 1},      {kOf002, CustomerOf(""), "N", 0},
      {kTop, Change(CACVoucherRec()), "N", 0},   // not a broadcast table
      {kTop, Change(CWarehousesRec()), "N", 1},  // the last base table
  };
  for (Case& c : cases) {
    EXPECT_EQ(Filter(c.client, c.change, 1, true, c.webFlag), c.expected)
        << c.client.userid << " " << c.change.socketmsg;
  }
}

TEST(ChangeFilter, OnlyLoggedInClientsOfTheSameSet) {
  // Company 001 is the client's own and the client is of the first level, so only the set, 2
  // against 1, can hold the change back.
  EXPECT_EQ(Filter(kTop, CustomerOf("001"), 2), 0);
  EXPECT_EQ(Filter(kTop, Event("001", "", ""), 2), 0);
  EXPECT_EQ(Filter(kTop, CustomerOf("001"), 1, false), 0);
}

// One matching address is enough for an event. For discussions the department decides and the
// company is ignored, as 777 shows, unless the department is "all"; then the company must match.
// "ALL" is not taken for "all".
TEST(ChangeFilter, NoticesByTheirAddressing) {
  struct Case {
    Client client;
    CMsgPacket change;
    int expected;
  } cases[] = {
      {kOf001, Event("001", "x", "other"), 1},   // company
      {kOf002, Event("001", "D2", "other"), 1},  // department
      {kOf002, Event("001", "D9", "u2"), 1},     // user
      {kTop, Event("002", "D2", "u2"), 0},       // the level plays no part
      {kOf001, Discussion(&COADiscussionRec::DiscussDepCode, "D1", "777"), 1},
      {kOf001, Discussion(&COADiscussionRec::DiscussDepCode, "all", "001"), 1},
      {kOf002, Discussion(&COADiscussionRec::DiscussDepCode, "all", "001"), 0},
      {kOf001, Discussion(&COADiscussionRec::DiscussDepCode, "ALL", "001"), 0},
      {kOf002, Discussion(&COADiscussionsRec::MessageDepCode, "D2", "001"), 1},
      {kOf001, Discussion(&COADiscussionsRec::MessageDepCode, "all", "001"), 1},
      {kTop, Discussion(&COADiscussionsRec::MessageDepCode, "D9", "001"), 0},
  };
  for (Case& c : cases) {
    EXPECT_EQ(Filter(c.client, c.change, 1), c.expected) << c.client.userid << " " << c.change.msgtype;
  }
}

// The broadcast decides once per change and then judges every client with
// that one decision: it must come out as each client's own filter does.
TEST(ChangeFilter, OneAudienceJudgesEveryClientAlike) {
  // The last client shares department D2 with kOf002 but works in set 2, so the event for D2 must
  // reach one and not the other.
  const Client clients[] = {kTop, kOf001, kOf002, kOf000, {"u3", "003", "D2", "二级", 2}};
  const CMsgPacket changes[] = {CustomerOf("000"), CustomerOf("002"), Event("", "D2", "u1"),
                                Discussion(&COADiscussionRec::DiscussDepCode, "all", "002")};
  for (const CMsgPacket& change : changes) {
    const ChangeAudience audience(change, 1, "N");
    // Makes sure the change is of a kind that is sent out at all; otherwise both sides below could
    // agree simply by refusing everyone.
    EXPECT_TRUE(audience.ReachesAnyone()) << change.msgtype;
    for (const Client& c : clients) {
      CServerSocket socket(nullptr);
      LogIn(socket, c);
      EXPECT_EQ(audience.Reaches(socket), FilterChange(socket, change, 1, "N") == 1)
          << c.userid << " " << change.socketmsg;
    }
  }
}

TEST(ChangeFilter, OnlyNoticesAndBaseRowsReachAnyone) {
  // Keeps a valid customer body and changes only the type, which shows that the type alone rules
  // the change out.
  CMsgPacket unknown = CustomerOf("001");
  unknown.msgtype = "zz";
  EXPECT_FALSE(ChangeAudience(unknown, 1, "").ReachesAnyone());
  EXPECT_FALSE(ChangeAudience(Change(CACVoucherRec()), 1, "").ReachesAnyone());
  EXPECT_TRUE(ChangeAudience(Change(CWarehousesRec()), 1, "").ReachesAnyone());
  // True even with no receiver named: ReachesAnyone judges the kind of change, not whether some
  // client matches its addresses.
  EXPECT_TRUE(ChangeAudience(Event("", "", ""), 1, "").ReachesAnyone());
}

// A body cut short leaves the missing columns empty, as the record class
// would unpack them: the department notice no longer names D1.
TEST(ChangeFilter, ShortBodyLeavesTheMissingAddressingEmpty) {
  // This first check shows that the whole body does reach the client, so the 0 after the cut comes
  // from the lost department.
  CMsgPacket change = Discussion(&COADiscussionRec::DiscussDepCode, "D1", "001");
  EXPECT_EQ(Filter(kOf001, change, 1), 1);
  change.socketmsg = change.socketmsg.substr(0, change.socketmsg.find("D1"));
  EXPECT_EQ(Filter(kOf001, change, 1), 0);
}

}  // namespace
