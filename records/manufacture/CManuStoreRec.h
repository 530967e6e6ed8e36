#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of a store of finished products, keyed by MSCode, for the order MOCode.
// Table ManuStore, code "118".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CManuStoreRec : public CRecord<CManuStoreRec> {
 public:
  static const RecordLayout& Layout();

  std::string MSCode;
  std::string VouchType;
  std::string ManuType;
  std::string BusType;
  std::string ExtCode;
  std::string MOCode;
  std::string QCCode;
  std::string RDRCode;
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
