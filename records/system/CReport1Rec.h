#pragma once
// A general-purpose report row of the client programs, found by idkey or by
// text1 to text5. Table Report1, code "RA".
#include "records/system/ReportRecord.h"

class CReport1Rec : public ReportRecord<CReport1Rec> {
 public:
  static const RecordLayout& Layout();
};
