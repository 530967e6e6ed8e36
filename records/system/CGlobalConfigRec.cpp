#include "records/system/CGlobalConfigRec.h"

const RecordLayout& CGlobalConfigRec::Layout() {
  using R = CGlobalConfigRec;
  static const RecordLayout layout("GlobalConfig", {
      {&R::mainid, "mainid"},
      {&R::subid, "subid"},
      {&R::CompCode, "CompCode"},
      {&R::content, "content"},
      {&R::tt, "tt"},
      {&R::dd, "dd"},
      {&R::nn, "nn"},
      {&R::Changer, "Changer"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}

void CGlobalConfigRec::ClearValues() {
  content = " ";
  tt = " ";
  dd = 0;
  nn = 0;
  Changer = " ";
  updatetime = " ";
}
