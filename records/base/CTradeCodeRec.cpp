/*
 * Ties a trade code's fields to table TradeCode, where the first column has the table's own name.
 */
#include "records/base/CTradeCodeRec.h"

const RecordLayout& CTradeCodeRec::Layout() {
  using R = CTradeCodeRec;
  static const RecordLayout layout("TradeCode", {
      {&R::TradeCode, "TradeCode"},
      {&R::CompCode, "CompCode"},
      {&R::TradeName, "TradeName"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
