#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of an outsourcing arrival (WTArrival by WACode).
// Table WTArrivals, code "WT4".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CWTArrivalsRec : public CRecord<CWTArrivalsRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string WACode;
  std::string WhCode;
  std::string InvCode;
  std::string ExtInvCode;
  double BadQty = 0;
  double RecvQty = 0;
  double UnitCost = 0;
  double Price = 0;
  double OrigUnitPrice = 0;
  double OrigMoney = 0;
  double OrigTax = 0;
  double OrigSum = 0;
  double OrigDiscount = 0;
  double NatUnitPrice = 0;
  double NatMoney = 0;
  double NatTax = 0;
  double NatSum = 0;
  double NatDiscount = 0;
  double ExchPrice = 0;
  std::string Memo1;
  std::string Batch;
  std::string RIKey;
  std::string Color;
  std::string Strength;
  std::string Sizes;
  std::string AUnit;
  double AQty = 0;
  std::string Position;
  std::string ValidDate;
  std::string ProducerCode;
  std::string FreeA;
  std::string FreeB;
  std::string updatetime;
};
