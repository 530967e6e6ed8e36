#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A sales order header (key SOCode); its lines are SaleOrders rows with its SOCode.
// Table SaleOrder, code "28".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CSaleOrderRec : public CRecord<CSaleOrderRec> {
 public:
  static const RecordLayout& Layout();

  std::string SOCode;
  std::string SaleType;
  std::string BusType;
  std::string ExtCode;
  std::string ContactPerson;
  std::string CusCode;
  std::string Address;
  std::string Phone;
  std::string CellPhone;
  std::string CompCode;
  std::string DepCode;
  std::string PersonCode;
  std::string ShipCode;
  std::string ShipAddress;
  double ShipCost = 0;
  std::string PayCode;
  std::string ExchName;
  double ExchRate = 0;
  double TaxRate = 0;
  double Deposit = 0;
  std::string Memo;
  std::string EnterDate;
  std::string ChangeDate;
  std::string PreDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  int32_t Status = 0;
  unsigned char Inside = 0;
  unsigned char CanReturn = 0;
  std::string DocCode;
  double SOTotal = 0;
  std::string CusNotes;
  std::string CompNotes;
  std::string ReferFlag;
  std::string DefineA;
  std::string DefineB;
  std::string updatetime;
};
