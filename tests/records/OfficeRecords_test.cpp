// The office records: the checks of every record class, keys with a whole
// number among their parts, the clearing and seeking of office events, names
// in small letters, and the long texts without a width.
#include <gtest/gtest.h>

#include "db/RecordIo.h"
#include "records/RecordTypedChecks.h"
#include "records/office/CDocumentRec.h"
#include "records/office/CInstantMessageRec.h"
#include "records/office/COAActionCodeRec.h"
#include "records/office/COAActionOpinionRec.h"
#include "records/office/COADiscussionRec.h"
#include "records/office/COAEventsRec.h"
#include "records/office/COAEverythingDoneRec.h"
#include "records/office/COAEverythingReaderRec.h"
#include "records/office/COAEverythingRec.h"
#include "records/office/COAEverythingsRec.h"
#include "records/office/COAListToDoRec.h"
#include "records/office/COAMeetingRec.h"

namespace record_test {
namespace {

using OfficeRecords = testing::Types<COAEverythingRec, COAEverythingsRec, COAEverythingReaderRec, COAActionOpinionRec,
                                     COAEverythingDoneRec, COAEventsRec, COAListToDoRec, CDocumentRec, COAMeetingRec,
                                     COADiscussionRec, CInstantMessageRec, COAActionCodeRec>;
// The shared checks of RecordClass run once for each type in the list, so a new office class gets
// them only when it is added there.
INSTANTIATE_TYPED_TEST_SUITE_P(Office, RecordClass, OfficeRecords);

TEST(OfficeRecords, OnlyEventsAndDocumentsHaveASeek) {
  // Both asserts are settled at compile time, so a class that gains or loses a seek stops the
  // build here instead of failing in a test run. The two classes here and the ten below make up
  // the twelve of the typed list.
  static_assert(Seekable<COAEventsRec> && Seekable<CDocumentRec>);
  static_assert(!Seekable<COAEverythingRec> && !Seekable<COAEverythingsRec> && !Seekable<COAEverythingReaderRec> &&
                !Seekable<COAActionOpinionRec> && !Seekable<COAEverythingDoneRec> && !Seekable<COAListToDoRec> &&
                !Seekable<COAMeetingRec> && !Seekable<COADiscussionRec> && !Seekable<CInstantMessageRec> &&
                !Seekable<COAActionCodeRec>);
}

TEST(OfficeRecords, StepsStandUnquotedInTheKeyCondition) {
  // A filled value follows from the column's place i, counted from 0. Key texts are K and i, other
  // texts turn through empty, x'i and a single blank, and whole numbers are -(i + 1) * 7. STEPS is
  // column 2, so it reads -(2 + 1) * 7 = -21; MEMO is column 4, so it holds x'4 and its apostrophe
  // is doubled in the statement.
  EXPECT_EQ(FilledRecord<COAActionOpinionRec>().BuildUpdateSql("OAActionOpinion"),
            "UPDATE OAActionOpinion SET OAActionOpinion.OPINION = ' ', OAActionOpinion.MEMO = 'x''4', "
            "OAActionOpinion.UPDATETIME = ' ' WHERE  OAActionOpinion.EVERYCODE = 'K0' and "
            "OAActionOpinion.READERID = 'K1' and OAActionOpinion.STEPS = -21");
  // An insert keeps the key parts in column order at the head of the list, while the update leaves
  // them out of SET and names them only after WHERE.
  EXPECT_EQ(FilledRecord<COAActionOpinionRec>().BuildInsertSql("OAActionOpinion"),
            "INSERT INTO OAActionOpinion VALUES ( 'K0', 'K1', -21, ' ', 'x''4', ' ' )");
  // An empty text is written in two ways: ' ' in the SET list, but '' in the key condition, as the
  // unset ReaderID shows. The apostrophe in E'1 is doubled in the condition too, and the unset
  // Steps gives 0.
  COAEverythingReaderRec reader;
  reader.EveryCode = "E'1";
  reader.Status = "";
  EXPECT_EQ(reader.BuildUpdateSql("OAEverythingReader"),
            "UPDATE OAEverythingReader SET OAEverythingReader.READERCODE = ' ', OAEverythingReader.READERNAME = ' ', "
            "OAEverythingReader.TYPE = ' ', OAEverythingReader.ACTION = ' ', OAEverythingReader.STATUS = ' ', "
            "OAEverythingReader.COMPCODE = ' ', OAEverythingReader.ENTERDATE = ' ', "
            "OAEverythingReader.UPDATETIME = ' ' WHERE  OAEverythingReader.EVERYCODE = 'E''1' and "
            "OAEverythingReader.READERID = '' and OAEverythingReader.STEPS = 0");
  // This key has two text parts and no step. Among the other columns the places 4, 7 and 10 leave
  // 1 when divided by three, so those three carry the x' texts.
  EXPECT_EQ(FilledRecord<COAEverythingDoneRec>().BuildUpdateSql("OAEverythingDone"),
            "UPDATE OAEverythingDone SET OAEverythingDone.SUBJECT = ' ', OAEverythingDone.TYPE = ' ', "
            "OAEverythingDone.READERNAME = 'x''4', OAEverythingDone.MAKERID = ' ', OAEverythingDone.MAKERCODE = ' ', "
            "OAEverythingDone.MAKERNAME = 'x''7', OAEverythingDone.TITLE = ' ', OAEverythingDone.STATUS = ' ', "
            "OAEverythingDone.ENTERDATE = 'x''10', OAEverythingDone.COMPCODE = ' ', OAEverythingDone.UPDATETIME = ' ' "
            "WHERE  OAEverythingDone.EVERYCODE = 'K0' and OAEverythingDone.READERID = 'K1'");
  COAListToDoRec toDo;
  toDo.Steps = -1;
  EXPECT_TRUE(toDo.BuildUpdateSql("OAListToDo")
                  .ends_with(" WHERE  OAListToDo.EVERYCODE = '' and "
                             "OAListToDo.READERID = '' and OAListToDo.STEPS = -1"));
  // F closes each field, an empty one included: two bare separators for the unset key texts, then
  // -1, then twelve more empty fields.
  EXPECT_EQ(BodyOf(toDo), Repeat(2, "") + "-1" + F + Repeat(12, ""));
}

TEST(OfficeRecords, WidthsOfTheParts) {
  // A width belongs to the column of one table, not to the name: ReaderID takes 20 in the reader
  // and opinion records but 16 in the done and to-do records. Each pair therefore names its class.
  const WidthCase cases[] = {
      {WithText<COAEverythingRec>(&COAEverythingRec::Title), 200},
      {WithText<COAEverythingRec>(&COAEverythingRec::VerifyCompany), 200},
      {WithText<COAEverythingRec>(&COAEverythingRec::DocDegree), 8},
      {WithText<COAEverythingRec>(&COAEverythingRec::Type), 10},
      {WithText<COAEverythingRec>(&COAEverythingRec::text5), 50},
      {WithText<COAEverythingsRec>(&COAEverythingsRec::IDKey), 26},
      {WithText<COAEverythingReaderRec>(&COAEverythingReaderRec::ReaderID), 20},
      {WithText<COAActionOpinionRec>(&COAActionOpinionRec::ReaderID), 20},
      {WithText<COAEverythingDoneRec>(&COAEverythingDoneRec::ReaderID), 16},
      {WithText<COAActionOpinionRec>(&COAActionOpinionRec::Opinion), 250},
      {WithText<COAEverythingReaderRec>(&COAEverythingReaderRec::Action), 200},
      {WithText<COAEverythingDoneRec>(&COAEverythingDoneRec::EveryCode), 16},
      {WithText<COAEventsRec>(&COAEventsRec::Title), 250},
      {WithText<COAEventsRec>(&COAEventsRec::EveryCode), 20},
      {WithText<COAEventsRec>(&COAEventsRec::SenderDepCode), 34},
      {WithText<COAListToDoRec>(&COAListToDoRec::ReaderID), 16},
      {WithText<CDocumentRec>(&CDocumentRec::userid), 15},
      {WithText<CDocumentRec>(&CDocumentRec::Status), 10},
      {WithText<COAMeetingRec>(&COAMeetingRec::BeginTime), 30},
      {WithText<COAMeetingRec>(&COAMeetingRec::Text2), 200},
      {WithText<COADiscussionRec>(&COADiscussionRec::DiscussDepCode), 34},
      {WithText<COADiscussionRec>(&COADiscussionRec::Status), 12},
      {WithText<CInstantMessageRec>(&CInstantMessageRec::Subject), 40},
      {WithText<CInstantMessageRec>(&CInstantMessageRec::ReceiverDepCode), 34},
      {WithText<COAActionCodeRec>(&COAActionCodeRec::ActName), 20},
      {WithText<COAActionCodeRec>(&COAActionCodeRec::CompCode), 16},
  };
  for (const WidthCase& c : cases) ExpectWidth(c);
  // Status holds 10 and a Chinese character counts two, so five of them fill it exactly and the
  // sixth brings the count to 12.
  EXPECT_EQ(WithText<CDocumentRec>(&CDocumentRec::Status)("五个汉字啊"), 1);
  EXPECT_EQ(WithText<CDocumentRec>(&CDocumentRec::Status)("六个汉字啊啊"), 0);
  // Neither value can fail the check: InformCount is a number, and Content has no width, so 9000
  // characters pass.
  COAMeetingRec meeting;
  meeting.InformCount = -5;
  meeting.Content.assign(9000, 'c');
  EXPECT_EQ(meeting.CheckLengths(), 1);
}

TEST(OfficeRecords, NewRecordsPackTheirNumbersAndFlags) {
  // A number that was never set still packs as 0, while an unset text packs as nothing before its
  // separator. The body therefore shows where the numbers sit: here after ten texts, and again
  // after one more.
  EXPECT_EQ(BodyOf(COAMeetingRec()), Repeat(10, "") + "0" + F + F + "0" + F + Repeat(5, ""));
  EXPECT_EQ(BodyOf(COADiscussionRec()), Repeat(7, "") + "0" + F + Repeat(6, ""));
  EXPECT_EQ(BodyOf(CInstantMessageRec()), Repeat(14, ""));
  // The lone F at the end closes one last empty text behind the five zeros.
  EXPECT_EQ(BodyOf(COAEverythingRec()),
            Repeat(8, "") + "0" + F + Repeat(11, "") + Repeat(2, "0") + Repeat(5, "") + Repeat(5, "0") + F);
  COAMeetingRec meeting;
  meeting.DocFlag = 1;
  meeting.InformCount = 3;
  const std::string update = meeting.BuildUpdateSql("OAMeeting");
  // The piece searched for spans both numbers and their neighbours, so it checks the column order
  // as well as the missing quotes.
  EXPECT_NE(update.find("OAMeeting.MAKERNAME = ' ', OAMeeting.DOCFLAG = 1, OAMeeting.DOCCODE = ' ', "
                        "OAMeeting.INFORMCOUNT = 3, "),
            std::string::npos)
      << update;
  EXPECT_NE(update.find("OAMeeting.CONTENT = ' ', "), std::string::npos);
  COADiscussionRec discussion;
  discussion.DocFlag = 1;
  EXPECT_EQ(discussion.BuildInsertSql("OADiscussion"),
            "INSERT INTO OADiscussion VALUES ( " + RepeatValues(7, "' '") + ", 1, " + RepeatValues(6, "' '") + " )");
  CInstantMessageRec message;
  // Only an empty text or a single blank packs as nothing. Two blanks are content and must arrive
  // as they are.
  message.Content = "  ";
  EXPECT_EQ(BodyOf(message), Repeat(4, "") + "  " + F + Repeat(9, ""));
}

TEST(OfficeRecords, NamesInSmallLettersAreLookedUpInCapitals) {
  COAEverythingRec item;
  item.CurrentStep = -1;
  // The number is printed 20 wide with ten decimals, and negative zero keeps its sign there: seven
  // blanks, then -0.0000000000.
  item.dd3 = -0.0;
  item.text1 = "t";
  const std::string update = item.BuildUpdateSql("OAEverything");
  EXPECT_NE(update.find("OAEverything.CURRENTSTEP = -1, OAEverything.TOTALSTEPS = 0, OAEverything.TEXT1 = 't', "),
            std::string::npos)
      << update;
  EXPECT_NE(update.find("OAEverything.DD3 =        -0.0000000000, "), std::string::npos) << update;
  // The list names each column in capitals, followed by a dash and the three-digit index of its
  // value, with a comma on both sides. TEXT5-000 thus takes values[0] into the member text5, and
  // DD5-001 turns the text 2.5 into a number.
  std::string values[] = {"v", "2.5", "me"};
  item.LoadValues(",TEXT5-000,DD5-001,USERID-002,", values);
  EXPECT_EQ(item.text5, "v");
  EXPECT_EQ(item.dd5, 2.5);
  CDocumentRec document;
  // The same list serves another class, which finds its own userid under USERID.
  document.LoadValues(",TEXT5-000,DD5-001,USERID-002,", values);
  EXPECT_EQ(document.userid, "me");
  EXPECT_NE(document.BuildUpdateSql("Document").find("Document.USERID = 'me', "), std::string::npos);
}

TEST(OfficeRecords, ActionCodeStatements) {
  // Memo stays unset, so both statements show ' ' for it.
  COAActionCodeRec code;
  code.ActCode = "A01";
  code.CompCode = "001";
  code.ActName = "Approve";
  code.updatetime = "U1";
  EXPECT_EQ(code.BuildInsertSql("OAActionCode"),
            "INSERT INTO OAActionCode VALUES ( 'A01', '001', 'Approve', ' ', 'U1' )");
  EXPECT_EQ(code.BuildUpdateSql("OAActionCode"),
            "UPDATE OAActionCode SET OAActionCode.ACTNAME = 'Approve', OAActionCode.MEMO = ' ', "
            "OAActionCode.UPDATETIME = 'U1' WHERE  OAActionCode.ACTCODE = 'A01' and OAActionCode.COMPCODE = '001'");
}

// An event with its key and every other column set.
COAEventsRec FullEvent(const std::string& receiver, int32_t steps) {
  // Fill supplies the columns not set below. The three key parts are overwritten, so events made
  // here can share a code and still differ by receiver or step.
  COAEventsRec event = FilledRecord<COAEventsRec>();
  event.EveryCode = "E1";
  event.ReceiverID = receiver;
  event.Steps = steps;
  event.Title = "title";
  return event;
}

TEST(OfficeRecords, EventsAreSoughtByCodeReceiverAndStep) {
  DaoFile set;
  set.Save(FullEvent("R1", 2));
  set.Save(FullEvent("R1", 3));
  // An event whose other columns are all " ".
  COAEventsRec cleared = FullEvent("R2", 2);
  // A keyPart of 0 marks a column outside the key. The key parts are skipped so that the event can
  // still be sought as E1, R2, 2.
  for (const RecordColumn& c : COAEventsRec::Layout().Columns()) {
    if (c.column->keyPart == 0) record_ops::TextOf(cleared, c) = " ";
  }
  set.Save(cleared);
  // DAO seeks only in a recordset opened as a table, and only after an index has been made
  // current, so both calls must come before the first seek.
  CDaoRecordset rows(&set.Dao());
  rows.Open(DaoOpenType::Table, "OAEvents");
  rows.SetCurrentIndex(kPrimaryKeyIndex);
  EXPECT_EQ(SeekKey<COAEventsRec>(rows, "E1", "R1", 4), 0) << "code and receiver match, the step does not";
  // A failed seek leaves no row worth loading, so the test stops here instead of comparing
  // whatever would be read.
  ASSERT_EQ(SeekKey<COAEventsRec>(rows, "E1", "R1", 3), 1);
  COAEventsRec found;
  Load(found, rows);
  EXPECT_EQ(BodyOf(found), BodyOf(FullEvent("R1", 3)));
  // PutFields wrote " " into each column of the cleared event.
  ASSERT_EQ(SeekKey<COAEventsRec>(rows, "E1", "R2", 2), 1);
  // The record still holds the event of R1, so this load must also replace every old value.
  LoadDao(found, rows);
  // The title is compared on its own because a body cannot tell a single blank from an empty text:
  // both pack as nothing.
  EXPECT_EQ(found.Title, " ");
  EXPECT_EQ(BodyOf(found), BodyOf(cleared));
}

TEST(OfficeRecords, TextsWithoutAWidthTravelWhole) {
  // The member pointer carries both the record class and the field, so no type has to be named.
  LogTravelsWhole(&COAEverythingsRec::EveryLog);
  LogTravelsWhole(&COAMeetingRec::Content);
  LogTravelsWhole(&CInstantMessageRec::Content);
}

}  // namespace
}  // namespace record_test
