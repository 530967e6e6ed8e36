#include "records/sales/CPriceChangeRec.h"

const RecordLayout& CPriceChangeRec::Layout() {
  using R = CPriceChangeRec;
  static const RecordLayout layout("PriceChange", {
      {&R::PCCode, "PCCode"},
      {&R::CompCode, "CompCode"},
      {&R::EnterDate, "EnterDate"},
      {&R::Maker, "Maker"},
      {&R::Verifier, "Verifier"},
      {&R::Changer, "Changer"},
      {&R::Status, "Status"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
