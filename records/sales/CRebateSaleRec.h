#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of a sales rebate voucher (lines in RebateSales by RSCode).
// Table RebateSale, code "324".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CRebateSaleRec : public CRecord<CRebateSaleRec> {
 public:
  static const RecordLayout& Layout();

  std::string RSCode;
  std::string VouchType;
  std::string BusType;
  std::string SaleType;
  std::string ExtCode;
  std::string CusCode;
  std::string CompCode;
  std::string DepCode;
  std::string PersonCode;
  std::string PayCode;
  double TaxRateTop = 0;
  double RebateRateTop = 0;
  std::string MemoTop;
  std::string SOCode;
  std::string SDCode;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  int32_t Status = 0;
  double RSTotal = 0;
  std::string updatetime;
};
