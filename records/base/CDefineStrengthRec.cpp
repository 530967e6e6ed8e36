/*
 * Ties a strength record's fields to table DefineStrength, in one layout that all records of the
 * class share.
 */
#include "records/base/CDefineStrengthRec.h"

const RecordLayout& CDefineStrengthRec::Layout() {
  using R = CDefineStrengthRec;
  static const RecordLayout layout("DefineStrength", {
      {&R::InvCode, "InvCode"},
      {&R::CompCode, "CompCode"},
      {&R::Strength, "Strength"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
