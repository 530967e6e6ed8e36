#include "records/purchase/CVendorProductsRec.h"

const RecordLayout& CVendorProductsRec::Layout() {
  using R = CVendorProductsRec;
  static const RecordLayout layout("VendorProducts", {
      {&R::VenCode, "VenCode"},
      {&R::InvCode, "InvCode"},
      {&R::MaxSupply, "MaxSupply"},
      {&R::SumProbation, "SumProbation"},
      {&R::SumPassable, "SumPassable"},
      {&R::LatestRate, "LatestRate"},
      {&R::LatestPrice, "LatestPrice"},
      {&R::IncludeTax, "IncludeTax"},
      {&R::ShipCostRoad, "ShipCostRoad"},
      {&R::ShipCostRail, "ShipCostRail"},
      {&R::ShipCostOther, "ShipCostOther"},
      {&R::Package, "Package"},
      {&R::Memo, "Memo"},
      {&R::ProducerCode, "ProducerCode"},
      {&R::ProducerName, "ProducerName"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
