/*
 * Ties an expense record's fields to table Expense; all five members are strings, empty in a new
 * record.
 */
#include "records/base/CExpenseRec.h"

const RecordLayout& CExpenseRec::Layout() {
  using R = CExpenseRec;
  static const RecordLayout layout("Expense", {
      {&R::ExpCode, "ExpCode"},
      {&R::CompCode, "CompCode"},
      {&R::ExpName, "ExpName"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
