#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of a moving-fee voucher (lines in MovingFees by MFCode).
// Table MovingFee, code "322".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CMovingFeeRec : public CRecord<CMovingFeeRec> {
 public:
  static const RecordLayout& Layout();

  std::string MFCode;
  std::string VouchType;
  std::string BusType;
  std::string SaleType;
  std::string PurType;
  std::string ExtCode;
  std::string CompCode;
  std::string DepCode;
  std::string SOCode;
  std::string SDCode;
  std::string POCode;
  std::string PACode;
  std::string CusCode;
  std::string VenCode;
  std::string PayCode;
  double TaxRate = 0;
  double FeeRate = 0;
  double FeeTotal = 0;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  int32_t Status = 0;
  std::string Memo;
  std::string ShippingInfo;
  std::string UpDown;
  std::string updatetime;
};
