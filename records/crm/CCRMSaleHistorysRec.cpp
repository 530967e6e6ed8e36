#include "records/crm/CCRMSaleHistorysRec.h"

const RecordLayout& CCRMSaleHistorysRec::Layout() {
  using R = CCRMSaleHistorysRec;
  static const RecordLayout layout("CRMSaleHistorys", {
      {&R::IDKey, "IDKey"},
      {&R::HistCode, "HistCode"},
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
