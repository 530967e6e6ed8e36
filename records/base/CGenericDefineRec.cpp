/*
 * Ties a user-defined code's fields to table GenericDefine, with DefineType between DefineCode and
 * CompCode, so that the three key columns lead the list.
 */
#include "records/base/CGenericDefineRec.h"

const RecordLayout& CGenericDefineRec::Layout() {
  using R = CGenericDefineRec;
  static const RecordLayout layout("GenericDefine", {
      {&R::DefineCode, "DefineCode"},
      {&R::DefineType, "DefineType"},
      {&R::CompCode, "CompCode"},
      {&R::DefineName, "DefineName"},
      {&R::Text1, "Text1"},
      {&R::Text2, "Text2"},
      {&R::Text3, "Text3"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
