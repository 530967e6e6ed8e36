#pragma once
// The cost layers of FIFOCost and FILOCost: each posted receipt line leaves
// one layer in both tables (its quantity and unit cost), each posted issue
// line takes its quantity out of the layers of its company, warehouse and
// item, oldest first in FIFOCost and newest first in FILOCost, and the stock
// row carries the current layer costs. A used-up layer is marked "done" and
// purged by the next consumption or dispatch costing of the set. Layers
// posted within the same second are taken in IDKey order (FILO: reversed).
#include <string>

#include "business/stock/StockBooks.h"
#include "records/sales/CSaleDispatchsRec.h"
#include "records/stock/CRecordInsRec.h"
#include "records/stock/CRecordOutsRec.h"

// The receipt line's layer in both tables (a layer of the same IDKey is
// renewed), with the stock row's FIFOCost set while it is not above zero and
// its FILOCost set every time; stock is saved whole when it changes.
void AddCostLayers(CAccountSetDb& set, const std::string& compCode, const CRecordInsRec& line, CCurrentStockRec& stock);

// The issue line's Qty taken out of both tables' layers of its stock key. The
// layer that the issue ends inside gives the stock row its current cost;
// when the layers run out first, every one is used up and the current cost
// stays as it was.
void ConsumeCostLayers(CRuleBooks& books, const std::string& compCode, const CRecordOutsRec& line,
                       CCurrentStockRec& stock);

// Removes the receipt line's layer from both tables, whatever is left in it.
void DeleteCostLayers(CAccountSetDb& set, const std::string& receiptLineKey);

// The unit cost that the dispatch line's Qty would have if taken now from the
// layers of its warehouse and item (of every company) by the method that its
// Batch1 names, "FIFO" or "FILO", into its RefCost. Nothing is taken. RefCost
// stays as sent for another method, a Qty of zero or below, or too few layers.
void CostDispatchLine(CRuleBooks& books, CSaleDispatchsRec& line);
