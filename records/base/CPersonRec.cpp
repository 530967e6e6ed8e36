/*
 * Ties a person's fields to table Person; all seven are strings, among them the department's code,
 * DepCode.
 */
#include "records/base/CPersonRec.h"

const RecordLayout& CPersonRec::Layout() {
  using R = CPersonRec;
  static const RecordLayout layout("Person", {
      {&R::PersonCode, "PersonCode"},
      {&R::CompCode, "CompCode"},
      {&R::PersonName, "PersonName"},
      {&R::DepCode, "DepCode"},
      {&R::Prop, "Prop"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
