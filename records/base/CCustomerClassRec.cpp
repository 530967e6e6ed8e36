#include "records/base/CCustomerClassRec.h"

const RecordLayout& CCustomerClassRec::Layout() {
  using R = CCustomerClassRec;
  static const RecordLayout layout("CustomerClass", {
      {&R::CCCode, "CCCode"},
      {&R::CompCode, "CompCode"},
      {&R::CCName, "CCName"},
      {&R::Grade, "Grade"},
      {&R::EndFlag, "EndFlag"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
