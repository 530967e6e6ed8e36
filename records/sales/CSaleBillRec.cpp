#include "records/sales/CSaleBillRec.h"

const RecordLayout& CSaleBillRec::Layout() {
  using R = CSaleBillRec;
  static const RecordLayout layout("SaleBill", {
      {&R::SBCode, "SBCode"},
      {&R::VouchType, "VouchType"},
      {&R::BusType, "BusType"},
      {&R::SaleType, "SaleType"},
      {&R::ExtCode, "ExtCode"},
      {&R::CompCode, "CompCode"},
      {&R::DepCode, "DepCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::SOCode, "SOCode"},
      {&R::SDCode, "SDCode"},
      {&R::CusCode, "CusCode"},
      {&R::CusAddress, "CusAddress"},
      {&R::CusPhone, "CusPhone"},
      {&R::CusBank, "CusBank"},
      {&R::CusAccount, "CusAccount"},
      {&R::PayCode, "PayCode"},
      {&R::ExchName, "ExchName"},
      {&R::ExchRate, "ExchRate"},
      {&R::TaxRate, "TaxRate"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::Maker, "Maker"},
      {&R::Verifier, "Verifier"},
      {&R::Changer, "Changer"},
      {&R::Status, "Status"},
      {&R::ItemClass, "ItemClass"},
      {&R::ItemCode, "ItemCode"},
      {&R::HeadCode, "HeadCode"},
      {&R::SBTotal, "SBTotal"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
