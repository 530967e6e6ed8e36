#include "records/hr/CHRWorkReportRec.h"

const RecordLayout& CHRWorkReportRec::Layout() {
  using R = CHRWorkReportRec;
  static const RecordLayout layout("HRWorkReport", {
      {&R::IDKey, "IDKey"},
      {&R::PersonCode, "PersonCode"},
      {&R::CompCode, "CompCode"},
      {&R::WorkDate, "WorkDate"},
      {&R::CusName, "CusName"},
      {&R::ContactPerson, "ContactPerson"},
      {&R::PersonTitle, "PersonTitle"},
      {&R::Phone, "Phone"},
      {&R::CompanyField, "CompanyField"},
      {&R::CompanyProp1, "CompanyProp1"},
      {&R::CompanyProp2, "CompanyProp2"},
      {&R::BeginTime, "BeginTime"},
      {&R::EndTime, "EndTime"},
      {&R::WorkSummery1, "WorkSummery1"},
      {&R::WorkSummery2, "WorkSummery2"},
      {&R::Memo, "Memo"},
      {&R::CommuteFee, "CommuteFee"},
      {&R::OtherFee, "OtherFee"},
      {&R::Maker, "Maker"},
      {&R::Verifier1, "Verifier1"},
      {&R::Verifier2, "Verifier2"},
      {&R::Status, "Status"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
