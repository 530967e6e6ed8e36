#include "records/purchase/CPurQuotesRec.h"

const RecordLayout& CPurQuotesRec::Layout() {
  using R = CPurQuotesRec;
  static const RecordLayout layout("PurQuotes", {
      {&R::IDKey, "IDKey"},
      {&R::PQCode, "PQCode"},
      {&R::InvCode, "InvCode"},
      {&R::Unit, "Unit"},
      {&R::Qty, "Qty"},
      {&R::ArriDate, "ArriDate"},
      {&R::Price, "Price"},
      {&R::DisRate, "DisRate"},
      {&R::Cost, "Cost"},
      {&R::TaxRate, "TaxRate"},
      {&R::OfferDate, "OfferDate"},
      {&R::Color, "Color"},
      {&R::Strength, "Strength"},
      {&R::Sizes, "Sizes"},
      {&R::ProducerCode, "ProducerCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
