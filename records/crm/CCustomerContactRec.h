#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A contact person of a customer.
// Table CustomerContact, code "304".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CCustomerContactRec : public CRecord<CCustomerContactRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string CusCode;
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
};
