#include "records/hr/CHRsSuitItemRec.h"

const RecordLayout& CHRsSuitItemRec::Layout() {
  using R = CHRsSuitItemRec;
  static const RecordLayout layout("HRsSuitItem", {
      {&R::CompCode, "CompCode"},
      {&R::sSuitNo, "sSuitNo"},
      {&R::sItemNo, "sItemNo"},
      {&R::sItemName, "sItemName"},
      {&R::sFormula, "sFormula"},
      {&R::sItemValue, "sItemValue"},
      {&R::sflag, "sflag"},
      {&R::sFormulaText, "sFormulaText"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
