/*
 * Builds the notice row that announces a to-do entry or a bulletin and saves it. Both functions
 * copy sender and content from the source row and differ in how they address the notice: one
 * receiver field is filled, and the others hold "*".
 */
#include "business/office/OfficeNotices.h"

#include <string_view>

#include "msg/TextHelpers.h"
#include "records/office/COAEventsRec.h"

namespace {

// A receiver field that addresses nobody.
constexpr std::string_view kNobody = "*";
// The MakerCode of a bulletin for the whole company.
constexpr std::string_view kWholeCompany = "*";

}  // namespace

void PostToDoNotice(CAccountSetDb& set, const COAListToDoRec& toDo) {
  COAEventsRec notice;
  notice.EveryCode = toDo.EveryCode;
  notice.ReceiverID = toDo.ReaderID;
  notice.Steps = toDo.Steps;
  notice.Type = toDo.Type;
  notice.Subject = toDo.Subject;
  notice.Title = toDo.Title;
  notice.SenderID = toDo.MakerID;
  notice.SenderName = toDo.MakerName;
  notice.SenderCompCode = toDo.CompCode;
  notice.ReceiverName = toDo.ReaderName;
  // Department and company are closed off so that the notice reaches the reader alone and not
  // their colleagues.
  notice.ReceiverDepCode = kNobody;
  notice.ReceiverCompCode = kNobody;
  notice.EnterDate = TodayIso();
  notice.CompCode = toDo.CompCode;
  set.Save(notice);
}

void PostBulletinNotice(CAccountSetDb& set, const COAEverythingRec& bulletin) {
  const bool wholeCompany = bulletin.MakerCode == kWholeCompany;
  COAEventsRec notice;
  notice.EveryCode = bulletin.EveryCode;
  notice.ReceiverID = kNobody;
  notice.Steps = 1;
  notice.Type = bulletin.Type;
  notice.Subject = bulletin.Subject;
  notice.Title = bulletin.Title;
  notice.SenderID = bulletin.MakerID;
  notice.SenderName = bulletin.MakerName;
  notice.SenderCompCode = bulletin.CompCode;
  // Exactly one of these two fields names an audience. A bulletin of company "A" with MakerCode
  // "*" gets department "*" and company "A"; with MakerCode "D1" it gets department "D1" and
  // company "*".
  notice.ReceiverDepCode = wholeCompany ? std::string(kNobody) : bulletin.MakerCode;
  notice.ReceiverCompCode = wholeCompany ? bulletin.CompCode : std::string(kNobody);
  notice.EnterDate = TodayIso();
  set.Save(notice);
}
