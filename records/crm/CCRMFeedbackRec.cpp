#include "records/crm/CCRMFeedbackRec.h"

const RecordLayout& CCRMFeedbackRec::Layout() {
  using R = CCRMFeedbackRec;
  static const RecordLayout layout("CRMFeedback", {
      {&R::FeedCode, "FeedCode"},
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
      {&R::FeedSubject, "FeedSubject"},
      {&R::RelatedDoc, "RelatedDoc"},
      {&R::Memo, "Memo"},
      {&R::BusType, "BusType"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::Maker, "Maker"},
      {&R::Verifier, "Verifier"},
      {&R::Changer, "Changer"},
      {&R::Status, "Status"},
      {&R::Tmp1, "Tmp1"},
      {&R::Tmp2, "Tmp2"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
