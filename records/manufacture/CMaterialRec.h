#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A material document, keyed by MatCode; its lines are Materials rows.
// Table Material, code "116".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CMaterialRec : public CRecord<CMaterialRec> {
 public:
  static const RecordLayout& Layout();

  std::string MatCode;
  std::string VouchType;
  std::string BusType;
  std::string ExtCode;
  std::string OrderCode;
  std::string RDRCode;
  std::string CompCode;
  std::string DepCode;
  std::string PersonCode;
  std::string PSPCode;
  std::string Batch1;
  std::string Handler;
  std::string Memo;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  int32_t Status = 0;
  std::string updatetime;
};
