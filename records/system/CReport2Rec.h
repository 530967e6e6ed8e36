#pragma once
// A general-purpose report row of the client programs, found by idkey or by
// text1 to text5; a write whose text1 is a command word runs that command
// (text2 to text5 its arguments) before the row is stored. Table Report2, code "RB".
// It has six more doubles and six more whole numbers than Report1.
#include <cstdint>

#include "records/system/ReportRecord.h"

class CReport2Rec : public ReportRecord<CReport2Rec> {
 public:
  static const RecordLayout& Layout();

  double dd10 = 0;
  double dd11 = 0;
  double dd12 = 0;
  double dd13 = 0;
  double dd14 = 0;
  double dd15 = 0;
  int32_t nn10 = 0;
  int32_t nn11 = 0;
  int32_t nn12 = 0;
  int32_t nn13 = 0;
  int32_t nn14 = 0;
  int32_t nn15 = 0;
};
