#include "records/hr/CHRsCountSalaryRec.h"

const RecordLayout& CHRsCountSalaryRec::Layout() {
  using R = CHRsCountSalaryRec;
  static const RecordLayout layout("HRsCountSalary", {
      {&R::IDKey, "IDKey"},
      {&R::PersonCode, "PersonCode"},
      {&R::CompCode, "CompCode"},
      {&R::sNo, "sNo"},
      {&R::sDate, "sDate"},
      {&R::sProductNo, "sProductNo"},
      {&R::sProductName, "sProductName"},
      {&R::sProductType, "sProductType"},
      {&R::sWorkProNo, "sWorkProNo"},
      {&R::sWorkName, "sWorkName"},
      {&R::sWorkSort, "sWorkSort"},
      {&R::sPrice, "sPrice"},
      {&R::sAmount, "sAmount"},
      {&R::sSum, "sSum"},
      {&R::Cost, "Cost"},
      {&R::BadQty, "BadQty"},
      {&R::DefectQty, "DefectQty"},
      {&R::ReturnQty, "ReturnQty"},
      {&R::DepCode, "DepCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
