#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of a stock count voucher, naming its receipt and issue vouchers.
// Table CheckVouch, code "54".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CCheckVouchRec : public CRecord<CCheckVouchRec> {
 public:
  static const RecordLayout& Layout();

  std::string CVCode;
  std::string CompCode;
  std::string DepCode;
  std::string PersonCode;
  std::string RICode;
  std::string ROCode;
  std::string WhCode;
  std::string Batch;
  std::string Memo;
  std::string Accounter;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  int32_t Status = 0;
  unsigned char InitialFlag = 0;
  std::string updatetime;
};
