#include "records/crm/CVendorContactRec.h"

const RecordLayout& CVendorContactRec::Layout() {
  using R = CVendorContactRec;
  static const RecordLayout layout("VendorContact", {
      {&R::IDKey, "IDKey"},
      {&R::VenCode, "VenCode"},
      {&R::CompCode, "CompCode"},
      {&R::ContactPerson, "ContactPerson"},
      {&R::Sex, "Sex"},
      {&R::Post, "Post"},
      {&R::Title, "Title"},
      {&R::Address, "Address"},
      {&R::BirthDay, "BirthDay"},
      {&R::Phone, "Phone"},
      {&R::Fax, "Fax"},
      {&R::Memo, "Memo"},
      {&R::Maker, "Maker"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
