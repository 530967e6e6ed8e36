#include "records/crm/CCRMSaleOppsRec.h"

const RecordLayout& CCRMSaleOppsRec::Layout() {
  using R = CCRMSaleOppsRec;
  static const RecordLayout layout("CRMSaleOpps", {
      {&R::IDKey, "IDKey"},
      {&R::OppCode, "OppCode"},
      {&R::InvCode, "InvCode"},
      {&R::ProducerCode, "ProducerCode"},
      {&R::Qty, "Qty"},
      {&R::Price, "Price"},
      {&R::Money, "Money"},
      {&R::Memo1, "Memo1"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
