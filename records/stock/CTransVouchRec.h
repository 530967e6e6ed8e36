#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of a transfer voucher, naming its issue and receipt vouchers.
// Table TransVouch, code "35".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CTransVouchRec : public CRecord<CTransVouchRec> {
 public:
  static const RecordLayout& Layout();

  std::string TVCode;
  std::string OWhCode;
  std::string IWhCode;
  std::string ODepCode;
  std::string IDepCode;
  std::string ROCode;
  std::string RICode;
  std::string PersonCode;
  std::string CompCode;
  std::string Memo;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  std::string Accounter;
  int32_t Status = 0;
  std::string updatetime;
};
