#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// An entry of the contact book.
// Table OAContact, code "133".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAContactRec : public CRecord<COAContactRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string Type;
  std::string Name;
  std::string Sex;
  std::string Nationality;
  std::string Education;
  std::string BirthDay;
  std::string Post;
  std::string Profession;
  std::string PhoneHome;
  std::string PhoneOffice;
  std::string PhoneCell;
  std::string Email;
  std::string PersonWeb;
  std::string SignTime;
  std::string HomeAddress;
  std::string OfficeAddress;
  std::string PostCode;
  std::string Memo;
  std::string Reserved;
  std::string userid;
  std::string CompCode;
  std::string updatetime;
};
