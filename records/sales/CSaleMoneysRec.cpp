/*
 * Maps a line of money received onto table SaleMoneys, where SMCode leads to the header and SRCode
 * to the receivable being paid.
 */
#include "records/sales/CSaleMoneysRec.h"

const RecordLayout& CSaleMoneysRec::Layout() {
  using R = CSaleMoneysRec;
  static const RecordLayout layout("SaleMoneys", {
      {&R::IDKey, "IDKey"},
      {&R::SMCode, "SMCode"},
      {&R::SRCode, "SRCode"},
      {&R::InvCode, "InvCode"},
      {&R::OrigMoney, "OrigMoney"},
      {&R::NatMoney, "NatMoney"},
      {&R::Memo1, "Memo1"},
      {&R::ProducerCode, "ProducerCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
