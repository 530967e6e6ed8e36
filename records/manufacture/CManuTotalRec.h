#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A manufacturing total document, keyed by MTCode; its lines are ManuTotals rows.
// Table ManuTotal, code "12S".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CManuTotalRec : public CRecord<CManuTotalRec> {
 public:
  static const RecordLayout& Layout();

  std::string MTCode;
  std::string VouchType;
  std::string ManuType;
  std::string BusType;
  std::string InvCode;
  double Qty = 0;
  double MaterialCost = 0;
  double MakingCost = 0;
  double OtherCost = 0;
  double TotalCost = 0;
  std::string ProcessCode;
  std::string WhCode;
  std::string ExtCode;
  std::string MOCode;
  std::string QCCode;
  std::string RDRCodeIn;
  std::string RDRCodeOut;
  std::string CompCode;
  std::string DepCode;
  std::string PersonCode;
  std::string Batch;
  std::string Handler;
  std::string Memo;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  std::string Qualifier;
  int32_t Status = 0;
  std::string DefineA;
  std::string DefineB;
  std::string updatetime;
};
