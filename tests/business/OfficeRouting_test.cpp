// The office rules over the network, as office clients use them: the notice
// poll answered through a receipt header's refusal, the routing of mail,
// documents for approval and meetings into reader, to-do, notice and done
// rows, the notices of bulletins and to-do rows and who receives them, on a
// database file and on ODBC sources alike.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "msg/TextHelpers.h"
#include "records/office/COAEventsRec.h"
#include "records/office/COAEverythingDoneRec.h"
#include "records/office/COAEverythingReaderRec.h"
#include "records/office/COAEverythingRec.h"
#include "records/office/COAEverythingsRec.h"
#include "records/office/COAListToDoRec.h"
#include "records/office/COAMeetingRec.h"
#include "records/office/COAMeetingsRec.h"
#include "records/stock/CRecordInRec.h"
#include "support/NetClient.h"
#include "support/RulesServerFixture.h"

namespace {

using row_test::Backend;

// A text as a client reads it back: a data source stores an empty text as one blank.
std::string Plain(const std::string& text) { return text == " " ? "" : text; }

// The title is derived from the code, so a test can tell that a to-do row or notice took its title
// from this very item. With an empty type the same helper builds a lookup key: Item("D1", "")
// finds the stored "DOCLeave" item, because the type plays no part in the search.
COAEverythingRec Item(const std::string& code, const std::string& type) {
  COAEverythingRec item;
  item.EveryCode = code;
  item.Type = type;
  item.Subject = "subj";
  item.Title = "Title of " + code;
  item.MakerID = "boss";
  item.MakerCode = "D1";
  item.MakerName = "Boss";
  item.CompCode = "001";
  return item;
}

// A routing request (or any reader row) of the item, its list in ReaderName.
COAEverythingReaderRec ReaderRow(const std::string& item, const std::string& type, const std::string& status,
                                 const std::string& list) {
  // EveryCode, ReaderID and Steps together identify a reader row. A request therefore has a key of
  // its own, item/"sender"/1, and a test can check whether the request itself was stored beside
  // the rows made from it.
  COAEverythingReaderRec row;
  row.EveryCode = item;
  row.ReaderID = "sender";
  row.Steps = 1;
  // Approval rows keep this code, while mail rows take the code given in their list entry.
  row.ReaderCode = "RC";
  row.ReaderName = list;
  row.Type = type;
  row.Status = status;
  row.CompCode = "001";
  return row;
}

// Status and the maker's columns are left unset. The rows are told apart by item, reader and step,
// and the poll looks at the type.
COAListToDoRec ToDo(const std::string& item, const std::string& reader, const std::string& type) {
  COAListToDoRec toDo;
  toDo.EveryCode = item;
  toDo.ReaderID = reader;
  toDo.Steps = 1;
  toDo.Type = type;
  return toDo;
}

// Reader rows, to-do rows and notices are all looked up by the same three values, so one helper
// serves the three record types. Only the key columns are filled, and the result is meant for
// Stored or as the start of a row to seed.
template <class Rec>
Rec Keyed(const std::string& everyCode, const std::string& reader, int32_t steps) {
  Rec row;
  row.EveryCode = everyCode;
  // A notice names its reader ReceiverID, the other records ReaderID. The choice is made at
  // compile time and the branch not taken is never instantiated, so a record needs only one of the
  // two columns.
  if constexpr (requires { row.ReceiverID; }) row.ReceiverID = reader;
  else row.ReaderID = reader;
  row.Steps = steps;
  return row;
}

// Adds to the base fixture a Write that also keeps the change messages, since these tests check
// who is told about a write as well as what it stores.
class OfficeRouting : public testnet::RulesServerFixture {
 protected:
  OfficeRouting() : RulesServerFixture("office-template.mdb") {}

  // The reply to a write of the record, and everything else the client got before it was answered.
  struct Written {
    CMsgPacket reply;
    std::vector<CMsgPacket> changes;
  };
  // Hides the base fixture's Write, which yields only the reply's dest. It reads everything up to
  // the mark, so change messages are collected whether they come before or after the W2 reply.
  // Without a W2 the test is marked as failed but goes on with an empty reply.
  template <class Rec>
  Written Write(const Rec& record) {
    m_client.SendMessage(testnet::Request("W1", record));
    Written written;
    for (CMsgPacket& message : testnet::MessagesBeforeMark(m_client)) {
      if (message.msgcode == "W2") written.reply = message;
      else written.changes.push_back(message);
    }
    EXPECT_EQ(written.reply.msgcode, "W2") << "no answer to the write of " << Rec::Layout().Table().name;
    return written;
  }

  // The ReceiverID of every office event among the messages.
  static std::vector<std::string> EventReceivers(const std::vector<CMsgPacket>& messages) {
    std::vector<std::string> receivers;
    for (const CMsgPacket& message : messages) {
      // Changes of other tables, such as reader and to-do rows, arrive as "TS" messages too. They
      // must be passed over before Unpack reads the message as an event.
      if (message.msgcode != "TS" || message.msgtype != "148") continue;
      COAEventsRec event;
      event.Unpack(message);
      receivers.push_back(event.ReceiverID);
    }
    return receivers;
  }
};

// A poll is a receipt header with a special code in RICode. The server refuses to store it and
// puts the answer into the text of the refusal. Each case checks that answer, and the row counts
// at the end show that polling left no trace.
TEST_P(OfficeRouting, ThePollAnswersInRejectAndStoresNothing) {
  Seed(ToDo("E1", "u03", "Email"));
  Seed(ToDo("E2", "u03", "Email"));
  Seed(ToDo("L1", "u03", "DOCLeave"));
  // The only to-do row of u05 is a meeting, which must count neither as an email nor as a
  // document.
  Seed(ToDo("E3", "u05", "Meeting"));
  for (const char* code : {"B1", "B2", "B3"}) {
    COAEverythingRec companyBulletin = Item(code, "BUL");
    companyBulletin.MakerCode = "*";
    Seed(companyBulletin);
  }
  COAEverythingRec departmentBulletin = Item("B4", "BUL");
  departmentBulletin.MakerCode = "D7";  // no bulletin of the whole company, "*" being no wildcard
  Seed(departmentBulletin);
  // A read mark is a reader row of type "BUL". Its step tells the audiences apart: 1 for bulletins
  // of the whole company, 2 for those of a department.
  auto readMark = [](const char* item, const char* reader, int32_t steps) {
    COAEverythingReaderRec mark = Keyed<COAEverythingReaderRec>(item, reader, steps);
    mark.Type = "BUL";
    return mark;
  };
  // Bulletins are new when there are more of them than read marks. For the company u03 has 2 marks
  // against 3 bulletins and u05 has 3 against 3. For department D7 there is one bulletin, with no
  // mark by u03 and one by u05.
  for (const char* item : {"B1", "B2"}) Seed(readMark(item, "u03", 1));
  for (const char* item : {"B1", "B2", "B3"}) Seed(readMark(item, "u05", 1));
  Seed(readMark("B4", "u05", 2));
  const long toDoRows = Rows("OAListToDo");

  // The audience is sent in RdType as a byte of value 1 (company) or 2 (department), not as a
  // digit. The department counts for the second only: D8 has no bulletins, so nothing is new
  // there. The padded "  Find_Doc  " shows that blanks around the code are ignored.
  struct Case {
    const char* code;
    const char* maker;
    const char* audience;
    const char* department;
    const char* answer;
  } cases[] = {
      {"Find_Email", "u03", "", "", "have new Emails"},
      {"Find_Email", "u05", "", "", "no Email"},
      {"  Find_Doc  ", "u03", "", "", "have new documents"},
      {"Find_Doc", "u05", "", "", "no document"},
      {"Find_Bul", "u03", "\x01", "", "have new bulletins"},  // three against two read marks
      {"Find_Bul", "u05", "\x01", "", "no bulletin"},         // three against three
      {"Find_Bul", "u03", "\x02", "D7", "have new bulletins"},
      {"Find_Bul", "u05", "\x02", "D7", "no bulletin"},
      {"Find_Bul", "u03", "\x02", "D8", "no bulletin"},
      {"Find_Bul", "u03", "1", "", "no bulletin"},  // the digit is no audience
      {"Find_Bul", "u03", "", "", "no bulletin"},
  };
  for (const Case& c : cases) {
    CRecordInRec poll;
    poll.RICode = c.code;
    poll.Maker = c.maker;
    poll.RdType = c.audience;
    poll.DepCode = c.department;
    const Written written = Write(poll);
    // "N" is the normal outcome of a poll here, since the answer travels in the reject text of a
    // refused write.
    EXPECT_EQ(written.reply.dest, "N") << c.code << " " << c.maker;
    EXPECT_EQ(written.reply.reject, c.answer) << c.code << " " << c.maker << " " << c.department;
  }
  EXPECT_EQ(Rows("RecordIn"), 0) << "a poll stores no receipt";
  EXPECT_EQ(Rows("OAListToDo"), toDoRows) << "and marks nothing as read";

  CRecordInRec receipt;
  receipt.RICode = "find_email";
  receipt.Maker = "u03";
  const Written ordinary = Write(receipt);
  EXPECT_EQ(ordinary.reply.dest, "Y") << "another letter case is an ordinary receipt code";
  EXPECT_TRUE(Stored(receipt).has_value());
}

// One request with a list of readers becomes three rows for each reader: a reader row, a to-do row
// and a notice, all under the same key. The request asks for it with type "Email" and status "0".
TEST_P(OfficeRouting, MailReachesEachReadersListAndOnlyTheirClients) {
  LogInColleague("u09", "D9");
  // Messages left unread here would turn up among the changes of the next Write.
  testnet::MessagesBeforeMark(m_client);  // the colleague's log-on
  // The item has to be stored before it is routed, because the title and maker of the to-do rows
  // and notices are taken from it.
  Seed(Item("M1", "Email"));
  // Entries are separated by ";" and the fields of an entry by ",": reader, code, name.
  const Written written = Write(ReaderRow("M1", "Email", "0", "u03,C3,张三;u04,C4,李四;"));
  EXPECT_EQ(written.reply.dest, "N") << "the routing is answered N with what it wrote kept";

  EXPECT_EQ(Stored(Keyed<COAEverythingReaderRec>("M1", "sender", 1)), std::nullopt)
      << "the request row is never stored";
  for (const auto& [reader, code, name] : {std::tuple{"u03", "C3", "张三"}, std::tuple{"u04", "C4", "李四"}}) {
    const auto readerRow = Stored(Keyed<COAEverythingReaderRec>("M1", reader, 1));
    ASSERT_TRUE(readerRow.has_value()) << reader;
    EXPECT_EQ(readerRow->ReaderCode, code);
    EXPECT_EQ(readerRow->ReaderName, name);
    // The reader row keeps the request's status "0", while the to-do row below gets a status text
    // of its own.
    EXPECT_EQ(readerRow->Status, "0");
    const auto toDo = Stored(Keyed<COAListToDoRec>("M1", reader, 1));
    ASSERT_TRUE(toDo.has_value()) << reader;
    EXPECT_EQ(toDo->Type, "Email");
    EXPECT_EQ(toDo->Status, "未读");
    EXPECT_EQ(toDo->Title, "Title of M1");
    EXPECT_EQ(toDo->MakerID, "boss");
    EXPECT_EQ(toDo->ReaderCode, code);
    const auto notice = Stored(Keyed<COAEventsRec>("M1", reader, 1));
    ASSERT_TRUE(notice.has_value()) << reader;
    // Department and company are both "*", so it is ReceiverID that singles out the person. Two
    // notices are stored, yet the client of u03 receives one and the colleague u09 none.
    EXPECT_EQ(notice->ReceiverDepCode, "*");
    EXPECT_EQ(notice->ReceiverCompCode, "*");
    EXPECT_EQ(notice->ReceiverName, name);
    EXPECT_EQ(notice->SenderID, "boss");
    EXPECT_EQ(notice->EnterDate, TodayIso());
  }
  EXPECT_EQ(EventReceivers(written.changes), std::vector<std::string>{"u03"}) << "u03 hears of its own notice only";
  EXPECT_EQ(EventReceivers(testnet::MessagesBeforeMark(m_colleague)), std::vector<std::string>{})
      << "a user of another department hears of none";
}

// The list yields four entries: "solo", an empty one, the 18-byte reader and "last". Missing
// fields become empty texts, and surplus fields are ignored.
TEST_P(OfficeRouting, ReaderListsAreCutIntoEntriesAndFields) {
  const std::string wide(18, 'w');  // fits a reader row (20), not a to-do row or a notice (16)
  Write(ReaderRow("M2", "Email", "0", "solo;;" + wide + ",CW,wide;last,CL,N1,extra"));
  const auto solo = Stored(Keyed<COAEverythingReaderRec>("M2", "solo", 1));
  ASSERT_TRUE(solo.has_value());
  EXPECT_EQ(Plain(solo->ReaderCode), "");
  EXPECT_EQ(Plain(solo->ReaderName), "");
  EXPECT_TRUE(Stored(Keyed<COAEverythingReaderRec>("M2", "", 1)).has_value()) << "\";;\" is one empty entry";
  EXPECT_TRUE(Stored(Keyed<COAEverythingReaderRec>("M2", wide, 1)).has_value());
  // A reader too wide for the to-do row and the notice loses just those two rows. The reader row
  // is still written, and the routing goes on to the next entry, "last".
  EXPECT_EQ(Stored(Keyed<COAListToDoRec>("M2", wide, 1)), std::nullopt);
  EXPECT_EQ(Stored(Keyed<COAEventsRec>("M2", wide, 1)), std::nullopt);
  EXPECT_EQ(Stored(Keyed<COAListToDoRec>("M2", "last", 1))->ReaderName, "N1") << "the text after the name is dropped";
  EXPECT_EQ(Rows("OAEverythingReader"), 4);

  // A "[" that is the second byte of a double-byte character does not end the approver's name.
  const std::string name = "A\x81[";
  Write(ReaderRow("D2", "DOC", "0", "a1," + name + "[批准]"));
  const auto approver = Stored(Keyed<COAEverythingReaderRec>("D2", "a1", 1));
  ASSERT_TRUE(approver.has_value());
  EXPECT_EQ(approver->ReaderName, name);
  EXPECT_EQ(approver->Action, "批准");
}

// Approvers are asked one after another. All of them get a reader row at once, but only the first
// gets a to-do row and a notice. The item records how far it has come, and a done row shows it as
// being in approval.
TEST_P(OfficeRouting, ApprovalStartsAtTheFirstOfItsSteps) {
  Seed(Item("D1", "DOCLeave"));
  // An approval entry has the form reader,name[action], without the code field that mail entries
  // have.
  const Written written = Write(ReaderRow("D1", "DOCLeave", "0", "a1,甲[审核];a2,乙[复核];a3,丙[批准]"));
  EXPECT_EQ(written.reply.dest, "N");
  const char* actions[] = {"审核", "复核", "批准"};
  // The step is the entry's place in the list, so a1, a2 and a3 get steps 1, 2 and 3. Mail
  // differs, as all its readers share step 1.
  for (int32_t step = 1; step <= 3; ++step) {
    const std::string reader = "a" + std::to_string(step);
    const auto row = Stored(Keyed<COAEverythingReaderRec>("D1", reader, step));
    ASSERT_TRUE(row.has_value()) << reader;
    EXPECT_EQ(row->Action, actions[step - 1]);
    EXPECT_EQ(row->ReaderCode, "RC") << "the request's own";
  }
  const auto toDo = Stored(Keyed<COAListToDoRec>("D1", "a1", 1));
  ASSERT_TRUE(toDo.has_value());
  EXPECT_EQ(toDo->Status, "未审");
  EXPECT_EQ(toDo->Type, "DOCLeave");
  EXPECT_EQ(toDo->ReaderName, "甲");
  EXPECT_EQ(Rows("OAListToDo"), 1) << "only the first approver";
  EXPECT_EQ(Rows("OAEvents"), 1);
  EXPECT_TRUE(Stored(Keyed<COAEventsRec>("D1", "a1", 1)).has_value());
  const auto item = Stored(Item("D1", ""));
  EXPECT_EQ(item->CurrentStep, 1);
  // The total is the number of entries in the list, three here.
  EXPECT_EQ(item->TotalSteps, 3);
  EXPECT_EQ(item->Title, "Title of D1") << "the item keeps its columns";
  COAEverythingDoneRec doneKey;
  doneKey.EveryCode = "D1";
  // This ReaderID is the fixed text "1", not a user: the done row is found under it for D1 with
  // three approvers and for D3 with none.
  doneKey.ReaderID = "1";
  const auto done = Stored(doneKey);
  ASSERT_TRUE(done.has_value());
  EXPECT_EQ(done->Status, "审批中");
  EXPECT_EQ(done->Title, "Title of D1");
  EXPECT_EQ(done->MakerID, "boss");

  // Without approvers (and without a stored item): the item starts, no one is asked.
  EXPECT_EQ(Write(ReaderRow("D3", "DOC", "0", "")).reply.dest, "N");
  // No item D3 was seeded, so the routing itself must have created this row.
  const auto started = Stored(Item("D3", ""));
  ASSERT_TRUE(started.has_value());
  EXPECT_EQ(started->CurrentStep, 1);
  EXPECT_EQ(started->TotalSteps, 0);
  doneKey.EveryCode = "D3";
  EXPECT_TRUE(Stored(doneKey).has_value());
  // The one row left is that of a1 for D1; D3 added none.
  EXPECT_EQ(Rows("OAListToDo"), 1);
}

// A meeting is routed by its type alone, while mail and documents also need status "0". A row that
// is not routed is stored like any other record, its list untouched in ReaderName.
TEST_P(OfficeRouting, MeetingsRouteWhateverTheirStatusAndOtherRowsAreWrittenAsSent) {
  COAMeetingRec meeting;
  meeting.MeetingCode = "MT1";
  meeting.Subject = "Budget";
  meeting.MakerID = "chair";
  meeting.MakerName = "Chair";
  Seed(meeting);
  // Status "7" would keep mail or a document from being routed.
  EXPECT_EQ(Write(ReaderRow("MT1", "Meeting", "7", "u03,C3,N3")).reply.dest, "N");
  const auto toDo = Stored(Keyed<COAListToDoRec>("MT1", "u03", 1));
  ASSERT_TRUE(toDo.has_value());
  // The to-do title comes from the meeting's Subject, whereas an item supplies its Title.
  EXPECT_EQ(toDo->Title, "Budget");
  EXPECT_EQ(toDo->MakerID, "chair");
  EXPECT_EQ(toDo->Type, "Meeting");
  EXPECT_TRUE(Stored(Keyed<COAEventsRec>("MT1", "u03", 1)).has_value());
  EXPECT_EQ(Rows("OAEverythingReader"), 0) << "a meeting has no reader rows";

  // The first two have a routed type but a status other than "0", "BUL" is not routed at all, and
  // "Doc" fails because the type is compared with its letter case.
  struct Case {
    const char* type;
    const char* status;
  } unrouted[] = {{"Email", "1"}, {"DOC", "2"}, {"BUL", "0"}, {"Doc", "0"}};
  for (const Case& c : unrouted) {
    const COAEverythingReaderRec row = ReaderRow(std::string("X") + c.type, c.type, c.status, "u03,C3,N3");
    EXPECT_EQ(Write(row).reply.dest, "Y") << c.type << " " << c.status;
    const auto stored = Stored(row);
    ASSERT_TRUE(stored.has_value()) << c.type;
    EXPECT_EQ(stored->ReaderName, "u03,C3,N3");
  }
  EXPECT_EQ(Rows("OAListToDo"), 1);
}

// Writing an item or a meeting clears the log lines that carry its code, so a client can send the
// lines afresh afterwards. Neither I1 nor MT1 is seeded here, so even the first write of a header
// clears them.
TEST_P(OfficeRouting, ItemsAndMeetingsWrittenAgainLoseTheirLogLines) {
  auto logLine = [](const char* key, const char* item) {
    COAEverythingsRec line;
    line.IDKey = key;
    line.EveryCode = item;
    return line;
  };
  Seed(logLine("K1", "I1"));
  Seed(logLine("K2", "I1"));
  Seed(logLine("K3", "I2"));
  COAMeetingsRec meetingLine;
  meetingLine.IDKey = "K4";
  meetingLine.MeetingCode = "MT1";
  Seed(meetingLine);
  EXPECT_EQ(Write(Item("I1", "Email")).reply.dest, "Y");
  // K1 and K2 belonged to I1 and are gone; K3 of I2 is the one left.
  EXPECT_EQ(Rows("OAEverythings"), 1);
  EXPECT_TRUE(Stored(logLine("K3", "I2")).has_value()) << "another item's lines stay";
  COAMeetingRec meeting;
  meeting.MeetingCode = "MT1";
  EXPECT_EQ(Write(meeting).reply.dest, "Y");
  EXPECT_EQ(Rows("OAMeetings"), 0);
  EXPECT_EQ(Rows("OAEvents"), 0) << "only bulletins are announced";
}

// A bulletin is announced through a notice to receiver "*", limited by department or company, and
// a to-do row through a notice to its reader. The colleague in D9 shows who hears of which.
TEST_P(OfficeRouting, BulletinsAndToDoRowsGetTheirNotices) {
  LogInColleague("u09", "D9");
  testnet::MessagesBeforeMark(m_client);
  struct Case {
    const char* code;
    const char* makerCode;
    const char* department;
    const char* company;
    // Bulletin notices carry "*" as their receiver, so one "*" means the colleague heard of the
    // bulletin and an empty list means it did not.
    std::vector<std::string> heardByColleague;
  } cases[] = {
      {"B1", "*", "*", "001", {"*"}},  // the whole company
      {"B2", "D9", "D9", "*", {"*"}},  // the colleague's department
      {"B3", "D1", "D1", "*", {}},
  };
  for (const Case& c : cases) {
    COAEverythingRec bulletin = Item(c.code, "BUL");
    bulletin.MakerCode = c.makerCode;
    EXPECT_EQ(Write(bulletin).reply.dest, "Y");
    const auto notice = Stored(Keyed<COAEventsRec>(c.code, "*", 1));
    ASSERT_TRUE(notice.has_value()) << c.code;
    // MakerCode decides the audience: "*" gives any department within the item's company "001",
    // while a department code gives that department with company "*".
    EXPECT_EQ(notice->ReceiverDepCode, c.department);
    EXPECT_EQ(notice->ReceiverCompCode, c.company);
    EXPECT_EQ(notice->Title, "Title of " + std::string(c.code));
    EXPECT_EQ(EventReceivers(testnet::MessagesBeforeMark(m_colleague)), c.heardByColleague) << c.code;
  }
  // Item sets MakerCode to "D1", so this write also moves B1 from the whole company to one
  // department. The notice keeps its key, and the count stays at three.
  EXPECT_EQ(Write(Item("B1", "BUL")).reply.dest, "Y");
  EXPECT_EQ(Rows("OAEvents"), 3) << "a bulletin written again updates its notice";

  COAEverythingRec wordy = Item("B4", "BUL");
  wordy.Subject = "thirteen byte";  // wider than a notice's Subject
  EXPECT_EQ(Write(wordy).reply.dest, "Y");
  EXPECT_EQ(Stored(Keyed<COAEventsRec>("B4", "*", 1)), std::nullopt);
  EXPECT_TRUE(Stored(Item("B4", "")).has_value()) << "the item itself is written";

  COAListToDoRec toDo = ToDo("T1", "u09", "DOC");
  toDo.MakerID = "boss";
  toDo.CompCode = "001";
  // Both writes share one key, so a single notice remains, but each write is announced.
  EXPECT_EQ(Write(toDo).reply.dest, "Y");
  EXPECT_EQ(Write(toDo).reply.dest, "Y");
  const auto notice = Stored(Keyed<COAEventsRec>("T1", "u09", 1));
  ASSERT_TRUE(notice.has_value());
  EXPECT_EQ(notice->SenderID, "boss");
  // B1, B2, B3 and T1 have notices; B4 has none.
  EXPECT_EQ(Rows("OAEvents"), 4);
  // The list holds everything since the last case above, so it also shows that neither the
  // rewritten B1 nor B4 reached the colleague.
  EXPECT_EQ(EventReceivers(testnet::MessagesBeforeMark(m_colleague)), (std::vector<std::string>{"u09", "u09"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, OfficeRouting,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

}  // namespace
