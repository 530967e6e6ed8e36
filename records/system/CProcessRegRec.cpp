#include "records/system/CProcessRegRec.h"

const RecordLayout& CProcessRegRec::Layout() {
  using R = CProcessRegRec;
  static const RecordLayout layout("ProcessReg", {
      {&R::server, "server"},
      {&R::routename, "routename"},
      {&R::firmlist, "firmlist"},
      {&R::type, "type"},
      {&R::code, "code"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
