#include "records/office/COAContactRec.h"

const RecordLayout& COAContactRec::Layout() {
  using R = COAContactRec;
  static const RecordLayout layout("OAContact", {
      {&R::IDKey, "IDKey"},
      {&R::Type, "Type"},
      {&R::Name, "Name"},
      {&R::Sex, "Sex"},
      {&R::Nationality, "Nationality"},
      {&R::Education, "Education"},
      {&R::BirthDay, "BirthDay"},
      {&R::Post, "Post"},
      {&R::Profession, "Profession"},
      {&R::PhoneHome, "PhoneHome"},
      {&R::PhoneOffice, "PhoneOffice"},
      {&R::PhoneCell, "PhoneCell"},
      {&R::Email, "Email"},
      {&R::PersonWeb, "PersonWeb"},
      {&R::SignTime, "SignTime"},
      {&R::HomeAddress, "HomeAddress"},
      {&R::OfficeAddress, "OfficeAddress"},
      {&R::PostCode, "PostCode"},
      {&R::Memo, "Memo"},
      {&R::Reserved, "Reserved"},
      {&R::userid, "userid"},
      {&R::CompCode, "CompCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
