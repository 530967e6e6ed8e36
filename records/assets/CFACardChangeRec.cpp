#include "records/assets/CFACardChangeRec.h"

const RecordLayout& CFACardChangeRec::Layout() {
  using R = CFACardChangeRec;
  static const RecordLayout layout("FACardChange", {
      {&R::IDKey, "IDKey"},
      {&R::NewAssetCode, "NewAssetCode"},
      {&R::OldAssetCode, "OldAssetCode"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::ChangeReason, "ChangeReason"},
      {&R::Changer, "Changer"},
      {&R::CompCode, "CompCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
