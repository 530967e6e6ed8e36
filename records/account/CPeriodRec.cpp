/*
 * Maps an accounting period to the Period table through one layout, created on first use.
 */
#include "records/account/CPeriodRec.h"

const RecordLayout& CPeriodRec::Layout() {
  using R = CPeriodRec;
  // The first string names the table, the second the column; both happen to read Period.
  static const RecordLayout layout("Period", {
      {&R::Period, "Period"},
      {&R::PeriodType, "PeriodType"},
      {&R::CompCode, "CompCode"},
      {&R::StartDate, "StartDate"},
      {&R::EndDate, "EndDate"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::Maker, "Maker"},
      {&R::Verifier, "Verifier"},
      {&R::Changer, "Changer"},
      {&R::Text, "Text"},
      {&R::Status, "Status"},
      {&R::SecondStatus, "SecondStatus"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
