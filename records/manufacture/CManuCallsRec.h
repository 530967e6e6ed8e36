#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a ManuCall document (same MCCode), keyed by its own IDKey.
// Table ManuCalls, code "321".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CManuCallsRec : public CRecord<CManuCallsRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string MCCode;
  std::string InvCode;
  std::string ProcessCode;
  std::string ProcedureCode;
  std::string PersonCode;
  std::string StartDate;
  std::string FinishDate;
  double PlanQty = 0;
  double Qty = 0;
  double BadQty = 0;
  double UnitCost = 0;
  double TotalCost = 0;
  double OtherCost = 0;
  double LaborHour = 0;
  std::string Batch1;
  std::string Memo1;
  std::string Color;
  std::string Strength;
  std::string Sizes;
  std::string Position;
  std::string ValidDate;
  std::string FreeA;
  std::string FreeB;
  double FreeC = 0;
  double FreeD = 0;
  std::string updatetime;
};
