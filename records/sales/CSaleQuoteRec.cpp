/*
 * Maps a sales quotation header onto the 22 columns of table SaleQuote, using one shared layout.
 */
#include "records/sales/CSaleQuoteRec.h"

const RecordLayout& CSaleQuoteRec::Layout() {
  using R = CSaleQuoteRec;
  // ValidDate belongs to the header here, whereas in SalePosts it is a column of the line. Like
  // the other dates of this record it is held as text.
  static const RecordLayout layout("SaleQuote", {
      {&R::SQCode, "SQCode"},
      {&R::CusCode, "CusCode"},
      {&R::Address, "Address"},
      {&R::Phone, "Phone"},
      {&R::CellPhone, "CellPhone"},
      {&R::CompCode, "CompCode"},
      {&R::ExtCode, "ExtCode"},
      {&R::DepCode, "DepCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::ExchName, "ExchName"},
      {&R::ExchRate, "ExchRate"},
      {&R::Memo, "Memo"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::ValidDate, "ValidDate"},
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
