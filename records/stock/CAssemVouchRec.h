#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of an assembly voucher; its lines carry its ASVCode.
// Table AssemVouch, code "56".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CAssemVouchRec : public CRecord<CAssemVouchRec> {
 public:
  static const RecordLayout& Layout();

  std::string ASVCode;
  std::string VouchType;
  std::string PSCode;
  std::string CompCode;
  std::string DepCode;
  std::string PersonCode;
  std::string RICode;
  std::string ROCode;
  double Expense = 0;
  std::string Memo;
  std::string Accounter;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  int32_t Status = 0;
  std::string updatetime;
};
