#pragma once
// One row of table ManuCompute (code "62").
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CManuComputeRec : public CRecord<CManuComputeRec> {
 public:
  static const RecordLayout& Layout();

  int32_t Levela = 0;
  std::string InvCode;
  double Qty = 0;
  std::string EnterDate;
  std::string CompCode;
  std::string updatetime;
};
