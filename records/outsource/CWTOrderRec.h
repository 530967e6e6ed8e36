#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of an outsourcing order, keyed by WOCode; its lines are WTOrders.
// Table WTOrder, code "WT1".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CWTOrderRec : public CRecord<CWTOrderRec> {
 public:
  static const RecordLayout& Layout();

  std::string WOCode;
  std::string PurType;
  std::string BusType;
  std::string ExtCode;
  std::string ContactPerson;
  std::string VenCode;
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
  std::string Period;
  std::string EnterDate;
  std::string ChangeDate;
  std::string ArriDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  int32_t Status = 0;
  unsigned char Inside = 0;
  unsigned char CanReturn = 0;
  std::string DocCode;
  double POTotal = 0;
  std::string ReferFlag;
  std::string DefineA;
  std::string DefineB;
  std::string updatetime;
};
