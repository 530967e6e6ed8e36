#include "records/hr/CHRBaseInfoRec.h"

const RecordLayout& CHRBaseInfoRec::Layout() {
  using R = CHRBaseInfoRec;
  static const RecordLayout layout("HRBaseInfo", {
      {&R::IDKey, "IDKey"},
      {&R::CompCode, "CompCode"},
      {&R::sType, "sType"},
      {&R::sName, "sName"},
      {&R::fValue, "fValue"},
      {&R::fPara1, "fPara1"},
      {&R::fPara2, "fPara2"},
      {&R::sPara1, "sPara1"},
      {&R::sPara2, "sPara2"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
