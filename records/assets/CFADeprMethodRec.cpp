#include "records/assets/CFADeprMethodRec.h"

const RecordLayout& CFADeprMethodRec::Layout() {
  using R = CFADeprMethodRec;
  static const RecordLayout layout("FADeprMethod", {
      {&R::DeprCode, "DeprCode"},
      {&R::CompCode, "CompCode"},
      {&R::DeprName, "DeprName"},
      {&R::Grade, "Grade"},
      {&R::EndFlag, "EndFlag"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
