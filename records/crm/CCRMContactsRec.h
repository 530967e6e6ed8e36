#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A log line of a customer contact (CRMContact by ContCode); ContLog has no width.
// Table CRMContacts, code "107".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CCRMContactsRec : public CRecord<CCRMContactsRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string ContCode;
  std::string ContLog;
  std::string updatetime;
};
