#include "records/system/CReport2Rec.h"

const RecordLayout& CReport2Rec::Layout() {
  using R = CReport2Rec;
  static const RecordLayout layout(
      "Report2", Bindings({{&R::dd10, "dd10"}, {&R::dd11, "dd11"}, {&R::dd12, "dd12"}, {&R::dd13, "dd13"},
                           {&R::dd14, "dd14"}, {&R::dd15, "dd15"}},
                          {{&R::nn10, "nn10"}, {&R::nn11, "nn11"}, {&R::nn12, "nn12"}, {&R::nn13, "nn13"},
                           {&R::nn14, "nn14"}, {&R::nn15, "nn15"}}));
  return layout;
}
