#include "records/crm/CCRMSaleHistoryRec.h"

const RecordLayout& CCRMSaleHistoryRec::Layout() {
  using R = CCRMSaleHistoryRec;
  static const RecordLayout layout("CRMSaleHistory", {
      {&R::HistCode, "HistCode"},
      {&R::CusCode, "CusCode"},
      {&R::CusName, "CusName"},
      {&R::CusShort, "CusShort"},
      {&R::Address, "Address"},
      {&R::PostCode, "PostCode"},
      {&R::ContPerson, "ContPerson"},
      {&R::Phone, "Phone"},
      {&R::Fax, "Fax"},
      {&R::BP, "BP"},
      {&R::CellPhone, "CellPhone"},
      {&R::Email, "Email"},
      {&R::Web, "Web"},
      {&R::PersonCode, "PersonCode"},
      {&R::CompCode, "CompCode"},
      {&R::DepCode, "DepCode"},
      {&R::SaleSubject, "SaleSubject"},
      {&R::RelatedDoc, "RelatedDoc"},
      {&R::Memo, "Memo"},
      {&R::BusType, "BusType"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::Maker, "Maker"},
      {&R::Verifier, "Verifier"},
      {&R::Changer, "Changer"},
      {&R::Status, "Status"},
      {&R::Total, "Total"},
      {&R::Executed, "Executed"},
      {&R::Discount, "Discount"},
      {&R::Tmp1, "Tmp1"},
      {&R::Tmp2, "Tmp2"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
