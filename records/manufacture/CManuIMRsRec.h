#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a ManuIMR document (same MICode): item, project, unit, quantity and required date.
// Table ManuIMRs, code "49".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CManuIMRsRec : public CRecord<CManuIMRsRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string MICode;
  std::string InvCode;
  std::string ProjectCode;
  std::string Unit;
  double Qty = 0;
  std::string RequireDate;
  std::string updatetime;
};
