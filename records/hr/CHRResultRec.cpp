#include "records/hr/CHRResultRec.h"

const RecordLayout& CHRResultRec::Layout() {
  using R = CHRResultRec;
  static const RecordLayout layout("HRResult", {
      {&R::PersonCode, "PersonCode"},
      {&R::CompCode, "CompCode"},
      {&R::sYear, "sYear"},
      {&R::sMonth, "sMonth"},
      {&R::ScoreA, "ScoreA"},
      {&R::ScoreB, "ScoreB"},
      {&R::ScoreC, "ScoreC"},
      {&R::ScoreD, "ScoreD"},
      {&R::ScoreTotal, "ScoreTotal"},
      {&R::Sale, "Sale"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
