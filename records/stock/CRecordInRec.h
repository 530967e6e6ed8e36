#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of a receipt voucher; its lines carry its RICode.
// Table RecordIn, code "23".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CRecordInRec : public CRecord<CRecordInRec> {
 public:
  static const RecordLayout& Layout();

  std::string RICode;
  std::string VouchType;
  std::string BusType;
  std::string RdType;
  std::string ExtCode;
  std::string OrderCode;
  std::string BillCode;
  std::string CompCode;
  std::string DepCode;
  std::string PersonCode;
  std::string CusCode;
  std::string VenCode;
  std::string PurType;
  std::string SaleType;
  std::string Source;
  std::string Batch;
  std::string Handler;
  std::string Memo;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  std::string Accounter;
  std::string Qualifier;
  int32_t Status = 0;
  std::string updatetime;
};
