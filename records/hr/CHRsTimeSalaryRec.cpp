#include "records/hr/CHRsTimeSalaryRec.h"

const RecordLayout& CHRsTimeSalaryRec::Layout() {
  using R = CHRsTimeSalaryRec;
  static const RecordLayout layout("HRsTimeSalary", {
      {&R::IDKey, "IDKey"},
      {&R::sNo, "sNo"},
      {&R::sDate, "sDate"},
      {&R::PersonCode, "PersonCode"},
      {&R::CompCode, "CompCode"},
      {&R::sWorkType, "sWorkType"},
      {&R::sUnit, "sUnit"},
      {&R::sPrice, "sPrice"},
      {&R::sTime, "sTime"},
      {&R::sTimeSalary, "sTimeSalary"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
