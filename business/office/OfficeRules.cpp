/*
 * Handlers that run before an office record is written, and the installer that ties each of them
 * to a table code. Each one casts the record of the call to the class of its table and works on
 * the account set of the call's context. The outcome that it returns decides whether the write
 * goes on.
 */
#include "business/office/OfficeRules.h"

#include <string>

#include "business/RuleBooks.h"
#include "business/office/OfficeNotices.h"
#include "business/office/OfficeRouting.h"
#include "records/office/COAEverythingReaderRec.h"
#include "records/office/COAEverythingRec.h"
#include "records/office/COAListToDoRec.h"
#include "records/office/COAMeetingRec.h"

namespace {

RuleOutcome RewriteItem(const CRuleCall& call) {
  const auto& item = static_cast<const COAEverythingRec&>(call.record);
  CAccountSetDb& set = call.context.AccountSet();
  DeleteRowsWithCode(set, "OAEverythings", "EveryCode", item.EveryCode);
  // The Type tested is that of the record being written, not of a stored version.
  if (item.Type == "BUL") PostBulletinNotice(set, item);
  return RuleOutcome::kAllow;
}

RuleOutcome RewriteMeeting(const CRuleCall& call) {
  const auto& meeting = static_cast<const COAMeetingRec&>(call.record);
  DeleteRowsWithCode(call.context.AccountSet(), "OAMeetings", "MeetingCode", meeting.MeetingCode);
  return RuleOutcome::kAllow;
}

RuleOutcome AnnounceToDo(const CRuleCall& call) {
  PostToDoNotice(call.context.AccountSet(), static_cast<const COAListToDoRec&>(call.record));
  return RuleOutcome::kAllow;
}

// A true answer from RouteOfficeItem ends the request here; a false one lets the write go on.
RuleOutcome Route(const CRuleCall& call) {
  const auto& request = static_cast<const COAEverythingReaderRec&>(call.record);
  // What the routing wrote stays although the request itself is refused.
  return RouteOfficeItem(call.context.AccountSet(), request) ? RuleOutcome::kCommitAndRefuse : RuleOutcome::kAllow;
}

}  // namespace

void InstallOfficeRules(CTableRules& rules) {
  // The code must be that of the record class that the handler casts to: static_cast checks
  // nothing at run time.
  rules.Add("125", RulePhase::kBeforeWrite, RewriteItem);
  rules.Add("151", RulePhase::kBeforeWrite, RewriteMeeting);
  rules.Add("130", RulePhase::kBeforeWrite, AnnounceToDo);
  rules.Add("132", RulePhase::kBeforeWrite, Route);
}
