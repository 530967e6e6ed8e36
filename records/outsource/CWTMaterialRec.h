#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of a material document of outsourcing, keyed by WMCode.
// Table WTMaterial, code "WT5".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CWTMaterialRec : public CRecord<CWTMaterialRec> {
 public:
  static const RecordLayout& Layout();

  std::string WMCode;
  std::string VouchType;
  std::string BusType;
  std::string ExtCode;
  std::string OrderCode;
  std::string RDRCode;
  std::string CompCode;
  std::string VenCode;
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
