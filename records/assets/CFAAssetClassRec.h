#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A fixed-asset class, keyed by AssetCCode and CompCode.
// Table FAAssetClass, code "171".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CFAAssetClassRec : public CRecord<CFAAssetClassRec> {
 public:
  static const RecordLayout& Layout();

  std::string AssetCCode;
  std::string CompCode;
  std::string AssetCName;
  int32_t Grade = 0;
  unsigned char EndFlag = 0;
  std::string Memo;
  std::string updatetime;
};
