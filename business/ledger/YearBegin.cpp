#include "business/ledger/YearBegin.h"

#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "db/WorkingCopy.h"
#include "records/RecordPattern.h"
#include "msg/TextHelpers.h"
#include "records/account/CACSumCheckRec.h"
#include "records/account/CACSumCustomerRec.h"
#include "records/account/CACSumDeptCheckRec.h"
#include "records/account/CACSumDeptRec.h"
#include "records/account/CACSumPersonRec.h"
#include "records/account/CACSumRec.h"
#include "records/account/CACSumVendorRec.h"

namespace {

// The amounts that a new year takes over as they are; every other amount of
// a balance row belongs to a period or to the year's sums and starts at 0.
bool CarriedIntoNewYear(std::string_view column) {
  return column == "DrSum" || column == "CrSum" || column == "DrInitial" || column == "CrInitial";
}

// Turns an old year's row into the new year's: the balance that period 12
// closes with, read before anything changes, opens period 1.
template <class Rec>
void OpenNewYear(Rec& row, const std::string& newYear) {
  const double debit = row.DrBegin12 + row.Dr12;
  const double credit = row.CrBegin12 + row.Cr12;
  row.Year = newYear;
  for (const RecordColumn& c : Rec::Layout().Columns()) {
    const auto* amount = std::get_if<double CMsgHeader::*>(&c.member);
    if (amount != nullptr && !CarriedIntoNewYear(c.column->name)) row.*(*amount) = 0;
  }
  row.DrBegin1 = ExcessOver(debit, credit);
  row.CrBegin1 = ShortOf(debit, credit);
}

}  // namespace

template <class Rec>
bool YearBegin(CAccountSetDb& set, CTableCache& cache, const CYearBegin& years) {
  CBoundSql selection{std::string("select * from ") + Rec::Layout().Table().name + " where ", {}};
  AppendTextEquals(selection, "COMPCODE", years.compCode);
  selection.text += " and ";
  AppendTextEquals(selection, "YEAR", years.oldYear);
  bool everyRowSaved = true;
  CWriteBatch batch(set.Store());
  WalkRowsWhole<Rec>(cache, set, selection, [&](Rec& row) {
    OpenNewYear(row, years.newYear);
    if (set.Save(row) == 0) everyRowSaved = false;
  });
  batch.End();
  return everyRowSaved;
}

template bool YearBegin<CACSumRec>(CAccountSetDb&, CTableCache&, const CYearBegin&);
template bool YearBegin<CACSumDeptRec>(CAccountSetDb&, CTableCache&, const CYearBegin&);
template bool YearBegin<CACSumCheckRec>(CAccountSetDb&, CTableCache&, const CYearBegin&);
template bool YearBegin<CACSumDeptCheckRec>(CAccountSetDb&, CTableCache&, const CYearBegin&);
template bool YearBegin<CACSumPersonRec>(CAccountSetDb&, CTableCache&, const CYearBegin&);
template bool YearBegin<CACSumVendorRec>(CAccountSetDb&, CTableCache&, const CYearBegin&);
template bool YearBegin<CACSumCustomerRec>(CAccountSetDb&, CTableCache&, const CYearBegin&);
