/*
 * Describes a sales distribution header as table SaleDistribution and its 36 columns, held in one
 * constant layout that lasts for the whole run.
 */
#include "records/sales/CSaleDistributionRec.h"

const RecordLayout& CSaleDistributionRec::Layout() {
  using R = CSaleDistributionRec;
  // The table name differs from that of the lines, SaleDistributions, by the final s alone, and
  // the compiler can't tell one literal from the other. SDCode comes first and is the column that
  // the lines repeat to name their header.
  static const RecordLayout layout("SaleDistribution", {
      {&R::SDCode, "SDCode"},
      {&R::VouchType, "VouchType"},
      {&R::BusType, "BusType"},
      {&R::SaleType, "SaleType"},
      {&R::ExtCode, "ExtCode"},
      {&R::RDRCode, "RDRCode"},
      {&R::SOCode, "SOCode"},
      {&R::SBCode, "SBCode"},
      {&R::PayCode, "PayCode"},
      {&R::CusCode, "CusCode"},
      {&R::Address, "Address"},
      {&R::Phone, "Phone"},
      {&R::CellPhone, "CellPhone"},
      {&R::CompCode, "CompCode"},
      {&R::DepCode, "DepCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::ExchName, "ExchName"},
      {&R::ExchRate, "ExchRate"},
      {&R::TaxRate, "TaxRate"},
      {&R::ShipCode, "ShipCode"},
      {&R::ShipDate, "ShipDate"},
      {&R::ShipNum, "ShipNum"},
      {&R::ShipAddress, "ShipAddress"},
      {&R::ShipExpense, "ShipExpense"},
      {&R::RetFlag, "RetFlag"},
      {&R::CanReturn, "CanReturn"},
      {&R::Memo, "Memo"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::Maker, "Maker"},
      {&R::Verifier, "Verifier"},
      {&R::Changer, "Changer"},
      {&R::Status, "Status"},
      {&R::Inside, "Inside"},
      {&R::DocCode, "DocCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
