#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of an issue voucher; its lines carry its ROCode.
// Table RecordOut, code "2A".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CRecordOutRec : public CRecord<CRecordOutRec> {
 public:
  static const RecordLayout& Layout();

  std::string ROCode;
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
  int32_t Status = 0;
  std::string updatetime;
};
