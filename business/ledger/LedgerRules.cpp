#include "business/ledger/LedgerRules.h"

#include <functional>
#include <string_view>

#include "business/ledger/MonthEndStock.h"
#include "business/ledger/OrderSum.h"
#include "business/ledger/PeriodCommands.h"
#include "business/ledger/Renumbering.h"
#include "business/ledger/YearBegin.h"
#include "msg/TextHelpers.h"
#include "records/account/CACSumCheckRec.h"
#include "records/account/CACSumCustomerRec.h"
#include "records/account/CACSumDeptCheckRec.h"
#include "records/account/CACSumDeptRec.h"
#include "records/account/CACSumPersonRec.h"
#include "records/account/CACSumRec.h"
#include "records/account/CACSumVendorRec.h"
#include "records/system/CReport2Rec.h"

namespace {

struct CLedgerCommandCall {
  const CReport2Rec& row;
  const CRuleContext& context;
  CTableCache& cache;
  const AccountSetFinder& openSet;

  CRuleBooks Books() const { return {context.AccountSet(), cache}; }
};

using LedgerCommand = RuleOutcome (*)(const CLedgerCommandCall& call);

struct CLedgerCommandEntry {
  std::string_view text1;
  LedgerCommand run;
};

// A command that reports failure is refused, which rolls back what it wrote.
RuleOutcome Outcome(bool done) { return done ? RuleOutcome::kAllow : RuleOutcome::kRefuse; }

RuleOutcome AnswerSum(const CLedgerCommandCall& call) {
  const CReport2Rec& row = call.row;
  const double total = SumOrderColumn(call.context.AccountSet(), {row.text2, row.text3, row.text4, row.text5});
  call.context.SetReject(FormatSum(total));
  return RuleOutcome::kRefuse;
}

// A close naming a period beyond 0 to 12 is refused, nothing changed.
template <class Rec>
RuleOutcome Reckon(const CLedgerCommandCall& call) {
  CRuleBooks books = call.Books();
  return Outcome(ClosePeriod<Rec>(books, {call.row.text2, call.row.text3, call.row.text4, call.row.text5}));
}

template <class Rec>
RuleOutcome ReckonBack(const CLedgerCommandCall& call) {
  CRuleBooks books = call.Books();
  UndoPeriodClose<Rec>(books, {call.row.text2, call.row.text4, call.row.text5});
  return RuleOutcome::kAllow;
}

RuleOutcome BookingBack(const CLedgerCommandCall& call) {
  CRuleBooks books = call.Books();
  UnpostPeriod(books, {call.row.text2, call.row.text4, call.row.text5});
  return RuleOutcome::kAllow;
}

RuleOutcome MonthEndStock(const CLedgerCommandCall& call) {
  const int32_t number = ParseInt(call.row.text2);
  CAccountSetDb& own = call.context.AccountSet();
  // Another set that is not open fails the request (the finder raises its
  // error), the request's own write rolled back with it.
  CAccountSetDb* target = &own;
  if (number != call.context.Requester().set) target = call.openSet ? call.openSet(number) : nullptr;
  if (target == nullptr) return RuleOutcome::kAllow;  // no set of that number
  const CStockMonth months{call.row.text3, call.row.text4};
  // Another set's rows are committed, and announced, in a transaction of
  // that set, whatever then becomes of the request's own write.
  if (target == &own) WriteMonthEndStock(own, months);
  else InOneTransaction(*target, [&] { WriteMonthEndStock(*target, months); });
  return RuleOutcome::kAllow;
}

// text2 the old year, text3 the new year, text4 the company.
template <class Rec>
RuleOutcome BeginYear(const CLedgerCommandCall& call) {
  const CYearBegin years{call.row.text2, call.row.text3, call.row.text4};
  return Outcome(YearBegin<Rec>(call.context.AccountSet(), call.cache, years));
}

// text2 the year, text3 the period, text4 the company.
RuleOutcome RenumberVouchers(const CLedgerCommandCall& call) {
  return Outcome(ReorderACVCode(call.context.AccountSet(), call.cache, call.row.text2, call.row.text3, call.row.text4));
}

using JournalCommand = bool (*)(CAccountSetDb&, CTableCache&, const std::string& datePrefix);

// text2 the date prefix of the month.
template <JournalCommand renumber>
RuleOutcome RenumberJournal(const CLedgerCommandCall& call) {
  return Outcome(renumber(call.context.AccountSet(), call.cache, call.row.text2));
}

constexpr CLedgerCommandEntry kLedgerCommands[] = {
    {"sum", AnswerSum},
    {"reckoning_N", Reckon<CACSumRec>},
    {"reckoning_D", Reckon<CACSumDeptRec>},
    {"reckoning_C", Reckon<CACSumCheckRec>},
    {"reckoning_DC", Reckon<CACSumDeptCheckRec>},
    {"reckoning_P", Reckon<CACSumPersonRec>},
    {"reckoning_V", Reckon<CACSumVendorRec>},
    {"reckoning_Cus", Reckon<CACSumCustomerRec>},
    {"BookingBack", BookingBack},
    {"reckoning_N_Back", ReckonBack<CACSumRec>},
    {"reckoning_D_Back", ReckonBack<CACSumDeptRec>},
    {"reckoning_C_Back", ReckonBack<CACSumCheckRec>},
    {"reckoning_DC_Back", ReckonBack<CACSumDeptCheckRec>},
    {"reckoning_P_Back", ReckonBack<CACSumPersonRec>},
    {"reckoning_V_Back", ReckonBack<CACSumVendorRec>},
    {"reckoning_Cus_Back", ReckonBack<CACSumCustomerRec>},
    {"YearBegin_N", BeginYear<CACSumRec>},
    {"YearBegin_D", BeginYear<CACSumDeptRec>},
    {"YearBegin_C", BeginYear<CACSumCheckRec>},
    {"YearBegin_DC", BeginYear<CACSumDeptCheckRec>},
    {"YearBegin_P", BeginYear<CACSumPersonRec>},
    {"YearBegin_V", BeginYear<CACSumVendorRec>},
    {"YearBegin_Cus", BeginYear<CACSumCustomerRec>},
    {"ReorderACVCode", RenumberVouchers},
    {"ReorderALKCode", RenumberJournal<ReorderALKCode>},
    {"ReorderABKCode", RenumberJournal<ReorderABKCode>},
    {"DoCurrentStockMonth", MonthEndStock},
};

RuleOutcome RunLedgerCommand(CTableCache& cache, const AccountSetFinder& openSet, const CRuleCall& call) {
  const auto& row = static_cast<const CReport2Rec&>(call.record);
  // A row that cannot be stored is refused before its command changes
  // anything; "sum" stores nothing and answers whatever the row's widths.
  const bool storesRow = row.text1 != "sum";
  if (storesRow && !record_ops::CheckLengths(row, CReport2Rec::Layout())) return RuleOutcome::kRefuse;
  for (const CLedgerCommandEntry& command : kLedgerCommands) {
    if (row.text1 == command.text1) return command.run({row, call.context, cache, openSet});
  }
  return RuleOutcome::kAllow;
}

}  // namespace

void InstallLedgerRules(CTableRules& rules, CTableCache& cache, AccountSetFinder openSet) {
  rules.Add("RB", RulePhase::kBeforeWrite, [&cache, openSet = std::move(openSet)](const CRuleCall& call) {
    return RunLedgerCommand(cache, openSet, call);
  });
}
