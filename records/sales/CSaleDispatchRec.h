#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A sales dispatch header (key SDCode); its lines are SaleDispatchs rows with its SDCode.
// Table SaleDispatch, code "08".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CSaleDispatchRec : public CRecord<CSaleDispatchRec> {
 public:
  static const RecordLayout& Layout();

  std::string SDCode;
  std::string VouchType;
  std::string BusType;
  std::string SaleType;
  std::string ExtCode;
  std::string RDRCode;
  std::string SOCode;
  std::string SBCode;
  std::string SRCode;
  std::string SMCode;
  std::string PayCode;
  std::string CusCode;
  std::string Address;
  std::string Phone;
  std::string CellPhone;
  std::string CompCode;
  std::string DepCode;
  std::string PersonCode;
  std::string ExchName;
  double ExchRate = 0;
  double TaxRate = 0;
  std::string ShipCode;
  std::string ShipDate;
  int32_t ShipNum = 0;
  std::string ShipAddress;
  double ShipExpense = 0;
  unsigned char RetFlag = 0;
  unsigned char CanReturn = 0;
  std::string Memo;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  int32_t Status = 0;
  unsigned char Inside = 0;
  std::string DocCode;
  double SDTotal = 0;
  std::string ReferFlag;
  std::string DefineA;
  std::string DefineB;
  std::string updatetime;
};
