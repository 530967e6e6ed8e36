#include "records/assets/CFADeprActRec.h"

const RecordLayout& CFADeprActRec::Layout() {
  using R = CFADeprActRec;
  static const RecordLayout layout("FADeprAct", {
      {&R::Period, "Period"},
      {&R::CompCode, "CompCode"},
      {&R::DeprDate, "DeprDate"},
      {&R::UserID, "UserID"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
