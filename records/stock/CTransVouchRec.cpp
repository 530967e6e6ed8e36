/*
 * Maps the transfer voucher header to table TransVouch through one shared layout. Both warehouses
 * and both departments sit here, and ROCode and RICode name the issue and the receipt voucher that
 * belong to the transfer.
 */
#include "records/stock/CTransVouchRec.h"

const RecordLayout& CTransVouchRec::Layout() {
  using R = CTransVouchRec;
  static const RecordLayout layout("TransVouch", {
      {&R::TVCode, "TVCode"},
      {&R::OWhCode, "OWhCode"},
      {&R::IWhCode, "IWhCode"},
      {&R::ODepCode, "ODepCode"},
      {&R::IDepCode, "IDepCode"},
      {&R::ROCode, "ROCode"},
      {&R::RICode, "RICode"},
      {&R::PersonCode, "PersonCode"},
      {&R::CompCode, "CompCode"},
      {&R::Memo, "Memo"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::Maker, "Maker"},
      {&R::Verifier, "Verifier"},
      {&R::Changer, "Changer"},
      {&R::Accounter, "Accounter"},
      {&R::Status, "Status"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
