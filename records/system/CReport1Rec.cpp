#include "records/system/CReport1Rec.h"

const RecordLayout& CReport1Rec::Layout() {
  static const RecordLayout layout("Report1", Bindings());
  return layout;
}
