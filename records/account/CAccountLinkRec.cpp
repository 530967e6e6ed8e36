/*
 * Pairs four string members with the AccountLink columns, once, and returns that shared layout by
 * reference.
 */
#include "records/account/CAccountLinkRec.h"

const RecordLayout& CAccountLinkRec::Layout() {
  using R = CAccountLinkRec;
  static const RecordLayout layout("AccountLink", {
      {&R::AccountCode, "AccountCode"},
      {&R::CompCode, "CompCode"},
      {&R::AccountName, "AccountName"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
