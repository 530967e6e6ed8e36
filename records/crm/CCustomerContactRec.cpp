#include "records/crm/CCustomerContactRec.h"

const RecordLayout& CCustomerContactRec::Layout() {
  using R = CCustomerContactRec;
  static const RecordLayout layout("CustomerContact", {
      {&R::IDKey, "IDKey"},
      {&R::CusCode, "CusCode"},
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
