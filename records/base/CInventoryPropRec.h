/*
 * Holds one InventoryProp row in memory, one public member to a column, and hands out through
 * Layout() the description that pairs them. Numbers begin at zero and strings empty, so a new
 * record has a defined value in each field before it is filled.
 */
#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The prices, costs and stock limits of an item (key InvCode, CompCode).
// Table InventoryProp, code "101".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CInventoryPropRec : public CRecord<CInventoryPropRec> {
 public:
  // Needs no record to call. A member added below stays out of the layout until a pair for it is
  // added to the list that Layout() builds.
  static const RecordLayout& Layout();

  std::string InvCode;
  std::string CompCode;
  std::string VenCode;
  std::string ProducerCode;
  // The initialiser matters: without it a double in a default-initialised record would hold an
  // indeterminate value.
  double ExchRate = 0;
  double TaxRate = 0;
  double SalePrice1 = 0;
  double SalePrice2 = 0;
  double SalePrice3 = 0;
  double SalePrice4 = 0;
  double SalePrice5 = 0;
  std::string SalePMemo1;
  std::string SalePMemo2;
  std::string SalePMemo3;
  std::string SalePMemo4;
  std::string SalePMemo5;
  double Qty = 0;
  double SalePrice = 0;
  double RefCost = 0;
  double RefPrice = 0;
  double LeastPrice = 0;
  double MostPrice = 0;
  double NewCost = 0;
  double StandCost = 0;
  double LMaterialCost = 0;
  double LLaborCost = 0;
  double LMakingCost = 0;
  double LOverHeadCost = 0;
  double CMaterialCost = 0;
  double CLaborCost = 0;
  double CMakingCost = 0;
  double COverHeadCost = 0;
  double Advance = 0;
  double BatchQty = 0;
  double OverStock = 0;
  double SafeSum = 0;
  double TopSum = 0;
  double LowSum = 0;
  double ColorSafeSum = 0;
  double ColorTopSum = 0;
  double ColorLowSum = 0;
  double SizeSafeSum = 0;
  double SizeTopSum = 0;
  double SizeLowSum = 0;
  double StrengthSafeSum = 0;
  double StrengthTopSum = 0;
  double StrengthLowSum = 0;
  std::string ABC;
  std::string StartDate;
  std::string EndDate;
  int32_t Status = 0;
  // An unsigned char is a character type, so a stream prints it as a character; convert it to int
  // to print 0 or 1.
  unsigned char QualityFlag = 0;
  unsigned char BatchFlag = 0;
  unsigned char OverStockFlag = 0;
  unsigned char ColorFlag = 0;
  unsigned char StrengthFlag = 0;
  unsigned char SizeFlag = 0;
  std::string EarnType;
  double EarnRate = 0;
  std::string Batch;
  std::string ProcessCode;
  unsigned char PositionFlag = 0;
  std::string Position;
  std::string WhCode;
  std::string updatetime;
};
