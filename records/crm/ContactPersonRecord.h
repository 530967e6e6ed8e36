#pragma once
// The contact persons of vendors and of customers: IDKey, the partner's code
// (Rec::OwnPartner(), VenCode or CusCode), then the same person columns in
// both tables. Each record class holds its partner code and names its table in
// Rec::kTable.
#include <string>
#include <vector>

#include "records/RecordPattern.h"

template <class Rec>
class ContactPersonRecord : public CRecord<Rec> {
 public:
  static const RecordLayout& Layout() {
    using B = ContactPersonRecord;
    static const RecordLayout layout(Rec::kTable, JoinBindings({
        {{&B::IDKey, "IDKey"}},
        Rec::OwnPartner(),
        {
            {&B::CompCode, "CompCode"},
            {&B::ContactPerson, "ContactPerson"},
            {&B::Sex, "Sex"},
            {&B::Post, "Post"},
            {&B::Title, "Title"},
            {&B::Address, "Address"},
            {&B::BirthDay, "BirthDay"},
            {&B::Phone, "Phone"},
            {&B::Fax, "Fax"},
            {&B::Memo, "Memo"},
            {&B::Maker, "Maker"},
            {&B::updatetime, "updatetime"},
        },
    }));
    return layout;
  }

  std::string IDKey;
  std::string CompCode;
  std::string ContactPerson;
  std::string Sex;
  std::string Post;
  std::string Title;
  std::string Address;
  std::string BirthDay;
  std::string Phone;
  std::string Fax;
  std::string Memo;
  std::string Maker;
  std::string updatetime;

 protected:
  // Only as the base of its record classes.
  ContactPersonRecord() = default;
};
