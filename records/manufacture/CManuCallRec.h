#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A manufacturing call document, keyed by MCCode; its lines are ManuCalls rows.
// Table ManuCall, code "320".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CManuCallRec : public CRecord<CManuCallRec> {
 public:
  static const RecordLayout& Layout();

  std::string MCCode;
  std::string VouchType;
  std::string ManuType;
  std::string BusType;
  std::string ExtCode;
  std::string MOCode;
  std::string CompCode;
  std::string DepCode;
  std::string Batch;
  std::string Memo;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  int32_t Status = 0;
  std::string DefineA;
  std::string DefineB;
  std::string updatetime;
};
