#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A service log line of a service opportunity (CRMServiceOpp by OppCode); ServiceLog has no width.
// Table CRMServiceOpps, code "112".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CCRMServiceOppsRec : public CRecord<CCRMServiceOppsRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string OppCode;
  std::string ServiceLog;
  std::string updatetime;
};
