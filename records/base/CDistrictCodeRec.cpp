/*
 * Ties a district record's fields to table DistrictCode; PostCode and PhoneCode are text members,
 * so a leading zero in a code is kept.
 */
#include "records/base/CDistrictCodeRec.h"

const RecordLayout& CDistrictCodeRec::Layout() {
  using R = CDistrictCodeRec;
  static const RecordLayout layout("DistrictCode", {
      {&R::DistCode, "DistCode"},
      {&R::CompCode, "CompCode"},
      {&R::DistName, "DistName"},
      {&R::PostCode, "PostCode"},
      {&R::PhoneCode, "PhoneCode"},
      {&R::Grade, "Grade"},
      {&R::EndFlag, "EndFlag"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
