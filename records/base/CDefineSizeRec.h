#pragma once
// A size defined for an item (key InvCode, CompCode, Sizes). Table DefineSize, code "DZ".
#include <string>

#include "records/RecordPattern.h"

class CDefineSizeRec : public CRecord<CDefineSizeRec> {
 public:
  static const RecordLayout& Layout();

  std::string InvCode;
  std::string CompCode;
  std::string Sizes;
  std::string updatetime;
};
