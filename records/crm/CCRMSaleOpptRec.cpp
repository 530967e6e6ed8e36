#include "records/crm/CCRMSaleOpptRec.h"

const RecordLayout& CCRMSaleOpptRec::Layout() {
  using R = CCRMSaleOpptRec;
  static const RecordLayout layout("CRMSaleOppt", {
      {&R::IDKey, "IDKey"},
      {&R::OppCode, "OppCode"},
      {&R::SaleLog, "SaleLog"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
