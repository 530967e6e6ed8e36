/*
 * Ties a department record's fields to table Department by eleven pairs of member and column,
 * where EndFlag comes before Grade and updatetime closes the list.
 */
#include "records/base/CDepartmentRec.h"

const RecordLayout& CDepartmentRec::Layout() {
  using R = CDepartmentRec;
  static const RecordLayout layout("Department", {
      {&R::DepCode, "DepCode"},
      {&R::CompCode, "CompCode"},
      {&R::DepName, "DepName"},
      {&R::EndFlag, "EndFlag"},
      {&R::Grade, "Grade"},
      {&R::PersonCode, "PersonCode"},
      {&R::Prop, "Prop"},
      {&R::Phone, "Phone"},
      {&R::Address, "Address"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
