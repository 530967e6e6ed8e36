#pragma once
// One row of table AccountLink (code "89").
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CAccountLinkRec : public CRecord<CAccountLinkRec> {
 public:
  static const RecordLayout& Layout();

  std::string AccountCode;
  std::string CompCode;
  std::string AccountName;
  std::string updatetime;
};
