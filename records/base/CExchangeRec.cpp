/*
 * Ties a currency record's fields to table Exchange, whose column of the same name holds the
 * single double member.
 */
#include "records/base/CExchangeRec.h"

const RecordLayout& CExchangeRec::Layout() {
  using R = CExchangeRec;
  static const RecordLayout layout("Exchange", {
      {&R::FCurrency, "FCurrency"},
      {&R::CompCode, "CompCode"},
      {&R::FName, "FName"},
      {&R::LCurrency, "LCurrency"},
      {&R::LName, "LName"},
      {&R::Exchange, "Exchange"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
