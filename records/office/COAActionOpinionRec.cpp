#include "records/office/COAActionOpinionRec.h"

const RecordLayout& COAActionOpinionRec::Layout() {
  using R = COAActionOpinionRec;
  static const RecordLayout layout("OAActionOpinion", {
      {&R::EveryCode, "EveryCode"},
      {&R::ReaderID, "ReaderID"},
      {&R::Steps, "Steps"},
      {&R::Opinion, "Opinion"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
