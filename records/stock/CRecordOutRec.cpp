/*
 * Maps the issue voucher header to table RecordOut, using one layout that is built on first use
 * and then shared.
 */
#include "records/stock/CRecordOutRec.h"

const RecordLayout& CRecordOutRec::Layout() {
  using R = CRecordOutRec;
  // The columns follow RecordIn with ROCode as the leading code, but there is no Qualifier, so
  // code written for both headers cannot count on that column.
  static const RecordLayout layout("RecordOut", {
      {&R::ROCode, "ROCode"},
      {&R::VouchType, "VouchType"},
      {&R::BusType, "BusType"},
      {&R::RdType, "RdType"},
      {&R::ExtCode, "ExtCode"},
      {&R::OrderCode, "OrderCode"},
      {&R::BillCode, "BillCode"},
      {&R::CompCode, "CompCode"},
      {&R::DepCode, "DepCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::CusCode, "CusCode"},
      {&R::VenCode, "VenCode"},
      {&R::PurType, "PurType"},
      {&R::SaleType, "SaleType"},
      {&R::Source, "Source"},
      {&R::Batch, "Batch"},
      {&R::Handler, "Handler"},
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
