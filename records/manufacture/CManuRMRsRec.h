#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a ManuRMR document (same MRCode): item, project, unit, quantity and required date.
// Table ManuRMRs, code "51".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CManuRMRsRec : public CRecord<CManuRMRsRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string MRCode;
  std::string InvCode;
  std::string ProjectCode;
  std::string Unit;
  double Qty = 0;
  std::string RequireDate;
  std::string updatetime;
};
