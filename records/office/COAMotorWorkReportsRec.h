#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a vehicle work report (OAMotorWorkReport by MWRCode).
// Table OAMotorWorkReports, code "154".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAMotorWorkReportsRec : public CRecord<COAMotorWorkReportsRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string MWRCode;
  std::string InvName;
  double Qty = 0;
  std::string FromPlace;
  std::string ToPlace;
  std::string FreeA;
  std::string FreeB;
  std::string FreeC;
  std::string updatetime;
};
