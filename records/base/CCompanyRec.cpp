#include "records/base/CCompanyRec.h"

const RecordLayout& CCompanyRec::Layout() {
  using R = CCompanyRec;
  static const RecordLayout layout("Company", {
      {&R::CompCode, "CompCode"},
      {&R::CompName, "CompName"},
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
