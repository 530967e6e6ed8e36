/*
 * Ties a colour record's fields to the columns of table DefineColor, in one layout built on first
 * use.
 */
#include "records/base/CDefineColorRec.h"

const RecordLayout& CDefineColorRec::Layout() {
  using R = CDefineColorRec;
  static const RecordLayout layout("DefineColor", {
      {&R::InvCode, "InvCode"},
      {&R::CompCode, "CompCode"},
      {&R::Color, "Color"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
