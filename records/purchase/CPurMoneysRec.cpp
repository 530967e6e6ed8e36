#include "records/purchase/CPurMoneysRec.h"

const RecordLayout& CPurMoneysRec::Layout() {
  using R = CPurMoneysRec;
  static const RecordLayout layout("PurMoneys", {
      {&R::IDKey, "IDKey"},
      {&R::PMCode, "PMCode"},
      {&R::PPCode, "PPCode"},
      {&R::InvCode, "InvCode"},
      {&R::OrigMoney, "OrigMoney"},
      {&R::NatMoney, "NatMoney"},
      {&R::Memo1, "Memo1"},
      {&R::ProducerCode, "ProducerCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
