#include "records/assets/CFAAssetClassRec.h"

const RecordLayout& CFAAssetClassRec::Layout() {
  using R = CFAAssetClassRec;
  static const RecordLayout layout("FAAssetClass", {
      {&R::AssetCCode, "AssetCCode"},
      {&R::CompCode, "CompCode"},
      {&R::AssetCName, "AssetCName"},
      {&R::Grade, "Grade"},
      {&R::EndFlag, "EndFlag"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
