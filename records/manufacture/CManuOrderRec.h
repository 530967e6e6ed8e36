#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of a manufacturing order, keyed by MOCode; its lines are ManuOrders.
// Table ManuOrder, code "60".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CManuOrderRec : public CRecord<CManuOrderRec> {
 public:
  static const RecordLayout& Layout();

  std::string MOCode;
  std::string ManuType;
  std::string BusType;
  std::string ExtCode;
  std::string DepCode;
  std::string PersonCode;
  std::string Memo;
  std::string Period;
  std::string EnterDate;
  std::string ChangeDate;
  std::string StartDate;
  std::string FinishDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  int32_t Status = 0;
  std::string DefineA;
  std::string DefineB;
  std::string CompCode;
  std::string ReferFlag;
  std::string updatetime;
};
