#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A change of an asset code, keyed by IDKey.
// Table FACardChange, code "173".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CFACardChangeRec : public CRecord<CFACardChangeRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string NewAssetCode;
  std::string OldAssetCode;
  std::string ChangeDate;
  std::string ChangeReason;
  std::string Changer;
  std::string CompCode;
  std::string updatetime;
};
