#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A contact person of a vendor.
// Table VendorContact, code "305".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CVendorContactRec : public CRecord<CVendorContactRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string VenCode;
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
