#include "records/assets/CFADepartmentRec.h"

const RecordLayout& CFADepartmentRec::Layout() {
  using R = CFADepartmentRec;
  static const RecordLayout layout("FADepartment", {
      {&R::DepCode, "DepCode"},
      {&R::CompCode, "CompCode"},
      {&R::DepName, "DepName"},
      {&R::EndFlag, "EndFlag"},
      {&R::Grade, "Grade"},
      {&R::SubjectNum, "SubjectNum"},
      {&R::SubjectName, "SubjectName"},
      {&R::SumDepr, "SumDepr"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
