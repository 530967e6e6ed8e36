#include "records/purchase/CPurQuoteRec.h"

const RecordLayout& CPurQuoteRec::Layout() {
  using R = CPurQuoteRec;
  static const RecordLayout layout("PurQuote", {
      {&R::PQCode, "PQCode"},
      {&R::VouchType, "VouchType"},
      {&R::CompCode, "CompCode"},
      {&R::DepCode, "DepCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::ExtCode, "ExtCode"},
      {&R::ExchName, "ExchName"},
      {&R::ExchRate, "ExchRate"},
      {&R::VenCode, "VenCode"},
      {&R::Memo, "Memo"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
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
