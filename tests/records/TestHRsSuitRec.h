#pragma once
// A record of a table whose class comes with later work (HRsSuit, with a
// whole-number key part), declared as that class will be: members and a
// binding list, nothing else.
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class TestHRsSuitRec : public CRecord<TestHRsSuitRec> {
 public:
  static const RecordLayout& Layout() {
    using R = TestHRsSuitRec;
    static const RecordLayout layout("HRsSuit", {{&R::CompCode, "CompCode"}, {&R::sSuitNo, "sSuitNo"},
                                                 {&R::sSuitName, "sSuitName"}, {&R::sflag, "sflag"},
                                                 {&R::updatetime, "updatetime"}});
    return layout;
  }
  std::string CompCode;
  int32_t sSuitNo = 0;
  std::string sSuitName;
  int32_t sflag = 0;
  std::string updatetime;
};
