#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of a point-of-sale voucher (lines in SalePosts by SPCode).
// Table SalePost, code "312".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CSalePostRec : public CRecord<CSalePostRec> {
 public:
  static const RecordLayout& Layout();

  std::string SPCode;
  std::string MachineID;
  std::string SuitID;
  std::string CheckoutID;
  std::string CompCode;
  std::string WhCode;
  std::string CusCode;
  std::string Address;
  std::string Phone;
  std::string PayCode;
  std::string DepCode;
  std::string ExchName;
  double ExchRate = 0;
  double TaxRate = 0;
  unsigned char CanReturn = 0;
  unsigned char RetFlag = 0;
  unsigned char ClearFlag = 0;
  unsigned char SaveFlag = 0;
  unsigned char StockFlag = 0;
  std::string Memo;
  std::string EnterDate;
  std::string ChangeDate;
  int32_t Status = 0;
  std::string updatetime;
};
