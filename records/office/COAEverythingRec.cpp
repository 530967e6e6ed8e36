#include "records/office/COAEverythingRec.h"

const RecordLayout& COAEverythingRec::Layout() {
  using R = COAEverythingRec;
  static const RecordLayout layout("OAEverything", {
      {&R::EveryCode, "EveryCode"},
      {&R::Type, "Type"},
      {&R::Subject, "Subject"},
      {&R::Title, "Title"},
      {&R::EnterDate, "EnterDate"},
      {&R::MakerID, "MakerID"},
      {&R::MakerCode, "MakerCode"},
      {&R::MakerName, "MakerName"},
      {&R::DocFlag, "DocFlag"},
      {&R::DocCode, "DocCode"},
      {&R::CompCode, "CompCode"},
      {&R::Status, "Status"},
      {&R::OldEveryCode, "OldEveryCode"},
      {&R::Verifier, "Verifier"},
      {&R::VerifyCompany, "VerifyCompany"},
      {&R::SerialNum, "SerialNum"},
      {&R::ProvePerson, "ProvePerson"},
      {&R::ProveDate, "ProveDate"},
      {&R::DocDegree, "DocDegree"},
      {&R::Memo, "Memo"},
      {&R::CurrentStep, "CurrentStep"},
      {&R::TotalSteps, "TotalSteps"},
      {&R::text1, "text1"},
      {&R::text2, "text2"},
      {&R::text3, "text3"},
      {&R::text4, "text4"},
      {&R::text5, "text5"},
      {&R::dd1, "dd1"},
      {&R::dd2, "dd2"},
      {&R::dd3, "dd3"},
      {&R::dd4, "dd4"},
      {&R::dd5, "dd5"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
