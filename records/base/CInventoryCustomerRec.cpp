/*
 * Ties an item-customer code's fields to table InventoryCustomer, in the order code, company,
 * name, Grade, EndFlag, Memo and updatetime.
 */
#include "records/base/CInventoryCustomerRec.h"

const RecordLayout& CInventoryCustomerRec::Layout() {
  using R = CInventoryCustomerRec;
  static const RecordLayout layout("InventoryCustomer", {
      {&R::InvCusCode, "InvCusCode"},
      {&R::CompCode, "CompCode"},
      {&R::InvCusName, "InvCusName"},
      {&R::Grade, "Grade"},
      {&R::EndFlag, "EndFlag"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
