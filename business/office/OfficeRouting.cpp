/*
 * Turns one request row holding a list of readers into the rows those readers need. RoutingOf
 * chooses mail, approval or meeting from Type and Status, and the matching Route function walks
 * the list entry by entry, saving to-do rows with their notices and, except for meetings, reader
 * rows. Title and maker come from the stored item or meeting, not from the request. Approval also
 * keeps a step count, which is written to the item once the whole list has been read.
 */
#include "business/office/OfficeRouting.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "business/office/OfficeNotices.h"
#include "msg/TextHelpers.h"
#include "records/office/COAEverythingDoneRec.h"
#include "records/office/COAEverythingRec.h"
#include "records/office/COAListToDoRec.h"
#include "records/office/COAMeetingRec.h"

namespace {

constexpr std::string_view kMailType = "Email";
constexpr std::string_view kMeetingType = "Meeting";
constexpr std::array<std::string_view, 5> kApprovalTypes{"DOC", "DOCMoney", "DOCLeave", "DOCEve", "DOCMotor"};
// The Status of a mail or document request that asks to be routed.
constexpr std::string_view kRouteMe = "0";

// Mail and meetings start as unread, the first approver's entry as not approved; the third text
// goes to the done list only.
constexpr std::string_view kUnread = "未读";
constexpr std::string_view kNotApproved = "未审";
constexpr std::string_view kUnderApproval = "审批中";
// The done-list row of a routed document stands under this reader id.
constexpr std::string_view kDoneListReader = "1";

enum class Routing { kNone, kMail, kApproval, kMeeting };

Routing RoutingOf(const COAEverythingReaderRec& request) {
  // Must come before the Status test, because a meeting is routed whatever its Status is.
  if (request.Type == kMeetingType) return Routing::kMeeting;
  if (request.Status != kRouteMe) return Routing::kNone;
  if (request.Type == kMailType) return Routing::kMail;
  for (std::string_view type : kApprovalTypes) {
    if (request.Type == type) return Routing::kApproval;
  }
  return Routing::kNone;
}

// A mail or meeting entry: "id,code,name".
struct ReaderEntry {
  std::string id, code, name;
};
// An approval entry: "id,name[action]".
struct ApproverEntry {
  std::string id, name, action;
};

// Each CutToken takes the next field off the front of the entry, so the order of the calls is the
// order of the fields. The entry is passed by value because it is used up: "7,D1,Li" gives id "7",
// code "D1", name "Li", and "7" alone leaves code and name empty.
ReaderEntry ParseReaderEntry(std::string entry) {
  ReaderEntry reader;
  reader.id = CutToken(entry, ",");
  reader.code = CutToken(entry, ",");
  reader.name = CutToken(entry, ",");
  return reader;
}

ApproverEntry ParseApproverEntry(std::string entry) {
  ApproverEntry approver;
  approver.id = CutToken(entry, ",");
  // The name ends at the bracket, not at a comma: "7,Li[sign]" gives id "7", name "Li", action
  // "sign".
  approver.name = CutToken(entry, "[");
  approver.action = CutToken(entry, "]");
  return approver;
}

// Visits entries in list order, on which the approval steps rely. "a;b;" visits "a" and "b";
// "a;;b" also visits an empty entry in between; an empty list visits nothing.
void ForEachEntry(std::string list, const std::function<void(std::string entry)>& visit) {
  while (!list.empty()) visit(CutToken(list, ";"));
}

// The item under the request's code; only the code when none is stored.
COAEverythingRec ReadItem(CAccountSetDb& set, const std::string& everyCode) {
  COAEverythingRec item;
  item.EveryCode = everyCode;
  set.FindByKey(item);
  return item;
}

// A to-do row of the request's item for one reader, from the maker and title of the item.
COAListToDoRec ToDoOfItem(const COAEverythingReaderRec& request, const COAEverythingRec& item,
                          const std::string& readerId, const std::string& readerName) {
  // Steps, Type, ReaderCode and Status are left for the caller to set before saving, as they
  // differ between mail and approval.
  COAListToDoRec toDo;
  toDo.EveryCode = request.EveryCode;
  toDo.ReaderID = readerId;
  toDo.ReaderName = readerName;
  toDo.Title = item.Title;
  toDo.MakerID = item.MakerID;
  toDo.MakerCode = item.MakerCode;
  toDo.MakerName = item.MakerName;
  toDo.CompCode = request.CompCode;
  return toDo;
}

void SaveToDoWithNotice(CAccountSetDb& set, COAListToDoRec& toDo) {
  set.Save(toDo);
  // The notice copies its fields from the to-do row, so the row must be complete before this
  // function is called.
  PostToDoNotice(set, toDo);
}

void RouteMail(CAccountSetDb& set, const COAEverythingReaderRec& request) {
  const COAEverythingRec item = ReadItem(set, request.EveryCode);
  ForEachEntry(request.ReaderName, [&](std::string entry) {
    const ReaderEntry reader = ParseReaderEntry(std::move(entry));
    // Starts as a copy of the request to keep its other fields; ReaderName must be replaced, as it
    // still holds the whole list.
    COAEverythingReaderRec readerRow = request;
    readerRow.ReaderID = reader.id;
    readerRow.ReaderCode = reader.code;
    readerRow.ReaderName = reader.name;
    set.Save(readerRow);
    COAListToDoRec toDo = ToDoOfItem(request, item, reader.id, reader.name);
    toDo.Steps = request.Steps;
    toDo.Type = kMailType;
    toDo.ReaderCode = reader.code;
    toDo.Status = kUnread;
    SaveToDoWithNotice(set, toDo);
  });
}

void RouteApproval(CAccountSetDb& set, const COAEverythingReaderRec& request) {
  COAEverythingRec item = ReadItem(set, request.EveryCode);
  // Counts approvers from 1 across the calls of the lambda, which captures it by reference.
  int32_t step = 1;
  ForEachEntry(request.ReaderName, [&](std::string entry) {
    const ApproverEntry approver = ParseApproverEntry(std::move(entry));
    COAEverythingReaderRec readerRow = request;
    readerRow.ReaderID = approver.id;
    readerRow.ReaderName = approver.name;
    readerRow.Action = approver.action;
    readerRow.Steps = step;
    set.Save(readerRow);
    // Only the first approver is told now; the later ones just have their reader row with its
    // step.
    if (step == 1) {
      COAListToDoRec toDo = ToDoOfItem(request, item, approver.id, approver.name);
      toDo.Steps = 1;
      toDo.Type = request.Type;
      toDo.ReaderCode = request.ReaderCode;
      toDo.Status = kNotApproved;
      SaveToDoWithNotice(set, toDo);
    }
    ++step;
  });
  item.CurrentStep = 1;
  // The counter stands one past the last approver: three entries leave it at 4 and give 3 steps,
  // an empty list gives 0. The item can therefore be saved only after the loop.
  item.TotalSteps = step - 1;
  set.Save(item);

  COAEverythingDoneRec done;
  done.EveryCode = request.EveryCode;
  // A fixed reader id gives the item one row in the done list, however many approvers it has.
  done.ReaderID = kDoneListReader;
  done.Type = request.Type;
  done.MakerID = item.MakerID;
  done.Title = item.Title;
  done.Status = kUnderApproval;
  done.CompCode = request.CompCode;
  set.Save(done);
}

void RouteMeeting(CAccountSetDb& set, const COAEverythingReaderRec& request) {
  COAMeetingRec meeting;
  meeting.MeetingCode = request.EveryCode;
  // The result is not checked: if the meeting is not stored, the readers still get their to-do
  // rows, without title or maker.
  set.FindByKey(meeting);
  ForEachEntry(request.ReaderName, [&](std::string entry) {
    const ReaderEntry reader = ParseReaderEntry(std::move(entry));
    COAListToDoRec toDo;
    toDo.EveryCode = request.EveryCode;
    toDo.ReaderID = reader.id;
    toDo.Steps = request.Steps;
    toDo.Title = meeting.Subject;
    toDo.Type = kMeetingType;
    toDo.ReaderCode = reader.code;
    toDo.ReaderName = reader.name;
    toDo.MakerID = meeting.MakerID;
    toDo.MakerName = meeting.MakerName;
    toDo.Status = kUnread;
    toDo.CompCode = request.CompCode;
    SaveToDoWithNotice(set, toDo);
  });
}

}  // namespace

bool RouteOfficeItem(CAccountSetDb& set, const COAEverythingReaderRec& request) {
  switch (RoutingOf(request)) {
    case Routing::kNone: return false;
    case Routing::kMail: RouteMail(set, request); return true;
    case Routing::kApproval: RouteApproval(set, request); return true;
    case Routing::kMeeting: RouteMeeting(set, request); return true;
  }
  // The switch covers every Routing value; this return only serves the path past it.
  return false;
}
