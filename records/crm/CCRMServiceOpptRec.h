#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// An execution log line of a service opportunity (CRMServiceOpp by OppCode); ExecuteLog has no width.
// Table CRMServiceOppt, code "113".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CCRMServiceOpptRec : public CRecord<CCRMServiceOpptRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string OppCode;
  std::string ExecuteLog;
  std::string updatetime;
};
