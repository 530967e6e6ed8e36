#include "records/hr/CHRRelationShipRec.h"

const RecordLayout& CHRRelationShipRec::Layout() {
  using R = CHRRelationShipRec;
  static const RecordLayout layout("HRRelationShip", {
      {&R::IDKey, "IDKey"},
      {&R::PersonCode, "PersonCode"},
      {&R::CompCode, "CompCode"},
      {&R::sRName, "sRName"},
      {&R::sRelationShip, "sRelationShip"},
      {&R::sRWorkCorp, "sRWorkCorp"},
      {&R::sRTitle, "sRTitle"},
      {&R::sRDept, "sRDept"},
      {&R::sRPhone, "sRPhone"},
      {&R::sRPolity, "sRPolity"},
      {&R::sRMemo, "sRMemo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
