/*
 * Maps the receipt voucher header to table RecordIn, using one layout that is built on first use
 * and then shared.
 */
#include "records/stock/CRecordInRec.h"

const RecordLayout& CRecordInRec::Layout() {
  using R = CRecordInRec;
  // Status is the one int32_t among these members and the rest are strings, dates included. There
  // is no warehouse column, because each RecordIns line carries its own WhCode.
  static const RecordLayout layout("RecordIn", {
      {&R::RICode, "RICode"},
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
      {&R::Qualifier, "Qualifier"},
      {&R::Status, "Status"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
