#include "records/account/CACLocalRec.h"

const RecordLayout& CACLocalRec::Layout() {
  using R = CACLocalRec;
  static const RecordLayout layout("ACLocal", {
      {&R::LocalCode, "LocalCode"},
      {&R::CompCode, "CompCode"},
      {&R::LocalName, "LocalName"},
      {&R::Contact, "Contact"},
      {&R::Phone, "Phone"},
      {&R::Address, "Address"},
      {&R::ExchName, "ExchName"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
