/*
 * Each command parses its period text once, then hands RunBalancePass a lambda that changes one
 * balance row at a time. The lambda reaches the row's period columns through a CACSumMatrix,
 * filled by LoadFromRec and written back by StoreToRec, while DrSum and CrSum are changed on the
 * row itself. One matrix serves a whole pass, so a row must be loaded before its cells are used.
 */
#include "business/ledger/PeriodCommands.h"

#include "business/ledger/BalanceMatrix.h"
#include "business/ledger/BalancePass.h"
#include "msg/TextHelpers.h"
#include "records/account/CACSumCheckRec.h"
#include "records/account/CACSumCustomerRec.h"
#include "records/account/CACSumDeptCheckRec.h"
#include "records/account/CACSumDeptRec.h"
#include "records/account/CACSumPersonRec.h"
#include "records/account/CACSumRec.h"
#include "records/account/CACSumVendorRec.h"

namespace {

// A period of a close: 1 to 12, or 0, which a text that reads as no number
// gives (its amounts read 0 and, as the target, nothing is stored there).
bool IsPeriodOrNone(int period) { return period == 0 || IsPeriod(period); }

// A period's cell of a matrix array; 0 for a number that names no period.
double PeriodAmount(const CACSumMatrix::Periods& cells, int period) { return IsPeriod(period) ? cells[period] : 0.0; }

template <class Rec>
void ClearPeriodAmounts(CRuleBooks& books, const CPeriodOfYear& unpost) {
  const int period = ParseLeadingInt(unpost.period);
  CACSumMatrix matrix;
  RunBalancePass<Rec>(books, unpost.compCode, unpost.year, [&](Rec& row) {
    // Tested inside the pass, not before it, so that the rows still go through the pass; it also
    // keeps the index below within the arrays.
    if (!IsPeriod(period)) return;
    matrix.LoadFromRec(row);
    matrix.Cr[period] = 0;
    matrix.Dr[period] = 0;
    matrix.StoreToRec(row);
  });
}

void ClearPostedMarks(CAccountSetDb& set, const CPeriodOfYear& unpost) {
  // The value for Changer stands first because its marker comes first in the text; the conditions
  // follow in order.
  CBoundSql update{"update ACVoucher set BookFlag = 0, Changer = ? where ", {CDbValue::Text("")}};
  AppendTextEquals(update, "CompCode", unpost.compCode);
  update.text += " and ";
  AppendTextEquals(update, "Year", unpost.year);
  update.text += " and ";
  AppendTextEquals(update, "Period", unpost.period);
  set.Execute(update);
}

}  // namespace

// With an opening debit of 100, Dr 50 and Cr 30, debit is 150 and credit 30, so the target opens
// with debit 120 and credit 0.
template <class Rec>
bool ClosePeriod(CRuleBooks& books, const CPeriodClose& close) {
  const int period = ParseLeadingInt(close.period);
  const int target = ParseLeadingInt(close.targetPeriod);
  if (!IsPeriodOrNone(period) || !IsPeriodOrNone(target)) return false;
  CACSumMatrix matrix;
  RunBalancePass<Rec>(books, close.compCode, close.year, [&](Rec& row) {
    matrix.LoadFromRec(row);
    const double debit = PeriodAmount(matrix.DrBegin, period) + PeriodAmount(matrix.Dr, period);
    const double credit = PeriodAmount(matrix.CrBegin, period) + PeriodAmount(matrix.Cr, period);
    if (IsPeriod(target)) {
      matrix.DrBegin[target] = ExcessOver(debit, credit);
      matrix.CrBegin[target] = ShortOf(debit, credit);
      matrix.StoreToRec(row);
    }
    // Added even when the target is 0, and added again by each further close of the same period.
    row.DrSum += PeriodAmount(matrix.Dr, period);
    row.CrSum += PeriodAmount(matrix.Cr, period);
  });
  return true;
}

// Subtracts the amounts the row holds now, so the sums return to their former values only if those
// amounts have not changed since the close. The matrix is only read, hence no StoreToRec.
template <class Rec>
void UndoPeriodClose(CRuleBooks& books, const CPeriodOfYear& undo) {
  const int period = ParseLeadingInt(undo.period);
  CACSumMatrix matrix;
  RunBalancePass<Rec>(books, undo.compCode, undo.year, [&](Rec& row) {
    matrix.LoadFromRec(row);
    row.DrSum -= PeriodAmount(matrix.Dr, period);
    row.CrSum -= PeriodAmount(matrix.Cr, period);
  });
}

// Leaves DrSum and CrSum alone. An undo of the period's close has to run before this, as
// afterwards it would find amounts of 0 to subtract.
void UnpostPeriod(CRuleBooks& books, const CPeriodOfYear& unpost) {
  ClearPostedMarks(books.set, unpost);
  ClearPeriodAmounts<CACSumRec>(books, unpost);
  ClearPeriodAmounts<CACSumCheckRec>(books, unpost);
  ClearPeriodAmounts<CACSumCustomerRec>(books, unpost);
  ClearPeriodAmounts<CACSumDeptRec>(books, unpost);
  ClearPeriodAmounts<CACSumDeptCheckRec>(books, unpost);
  ClearPeriodAmounts<CACSumPersonRec>(books, unpost);
  ClearPeriodAmounts<CACSumVendorRec>(books, unpost);
}

// The template bodies are visible only here, so callers elsewhere link against these
// instantiations; a further record type needs its own line below.
#define TALLY_PERIOD_COMMANDS_OF(Rec)                               \
  template bool ClosePeriod<Rec>(CRuleBooks&, const CPeriodClose&); \
  template void UndoPeriodClose<Rec>(CRuleBooks&, const CPeriodOfYear&);
TALLY_PERIOD_COMMANDS_OF(CACSumRec)
TALLY_PERIOD_COMMANDS_OF(CACSumCheckRec)
TALLY_PERIOD_COMMANDS_OF(CACSumCustomerRec)
TALLY_PERIOD_COMMANDS_OF(CACSumDeptRec)
TALLY_PERIOD_COMMANDS_OF(CACSumDeptCheckRec)
TALLY_PERIOD_COMMANDS_OF(CACSumPersonRec)
TALLY_PERIOD_COMMANDS_OF(CACSumVendorRec)
#undef TALLY_PERIOD_COMMANDS_OF
