#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The stock of an item in a warehouse of a company; the warehouses "SaleOrder", "PurOrder" and "ManuOrder"
// hold quantities still open on orders.
// Table CurrentStock, code "04".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CCurrentStockRec : public CRecord<CCurrentStockRec> {
 public:
  static const RecordLayout& Layout();

  std::string CompCode;
  std::string WhCode;
  std::string InvCode;
  double Qty = 0;
  double BadQty = 0;
  double InitialQty = 0;
  double SalePrice = 0;
  double RefCost = 0;
  double RefPrice = 0;
  double LeastPrice = 0;
  double FIFOCost = 0;
  double FILOCost = 0;
  std::string ProducerCode;
  std::string updatetime;
};
