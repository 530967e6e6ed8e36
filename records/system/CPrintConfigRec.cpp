#include "records/system/CPrintConfigRec.h"

const RecordLayout& CPrintConfigRec::Layout() {
  using R = CPrintConfigRec;
  static const RecordLayout layout("PrintConfig", {
      {&R::printname, "printname"},
      {&R::mainid, "mainid"},
      {&R::subid, "subid"},
      {&R::numint, "numint"},
      {&R::numdbl, "numdbl"},
      {&R::text, "text"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
