#include "business/ledger/MonthEndStock.h"

#include <memory>
#include <vector>

#include "db/ReadAhead.h"
#include "db/WorkingCopy.h"
#include "msg/TextHelpers.h"
#include "records/RecordPattern.h"
#include "records/base/CInventoryPropRec.h"
#include "records/stock/CCurrentStockMonthRec.h"
#include "records/stock/CCurrentStockRec.h"
#include "records/stock/CRecordInsRec.h"
#include "records/stock/CRecordOutsRec.h"
#include "records/system/CGlobalConfigRec.h"

namespace {

const char* const kStockCompany = "001";
const char* const kSpecifiedCost = "指定成本";

// The text after which every date of the month sorts and before which every date of the next.
std::string MonthEnd(const std::string& month) { return month + "32"; }

bool UsesSpecifiedCost(CAccountSetDb& set) {
  CGlobalConfigRec setting;
  setting.mainid = "CostSet";
  setting.subid = "local";
  setting.CompCode = kStockCompany;
  set.FindGlobalConfigByKey(setting);
  return setting.content == kSpecifiedCost;
}

double ItemReferenceCost(CAccountSetDb& set, const std::string& invCode) {
  CInventoryPropRec item;
  item.InvCode = invCode;
  item.CompCode = kStockCompany;
  set.FindByKey(item);
  return item.RefCost;
}

CCurrentStockMonthRec MonthRowKey(const std::string& month, const std::string& whCode, const std::string& invCode) {
  CCurrentStockMonthRec row;
  row.Month = month;
  row.WhCode = whCode;
  row.InvCode = invCode;
  return row;
}

// The month's row of a warehouse and item as stored, or its key with zeros.
CCurrentStockMonthRec MonthRow(CAccountSetDb& set, const std::string& month, const std::string& whCode,
                               const std::string& invCode) {
  CCurrentStockMonthRec row = MonthRowKey(month, whCode, invCode);
  set.FindByKey(row);
  return row;
}

// The rows that the closing stock finds: last month's row of each stock
// row, and each item's properties when costs are specified.
void ReadClosingStockAhead(CReadAhead& readAhead, const std::vector<CCurrentStockRec>& stocks,
                           const CStockMonth& months, bool specifiedCost) {
  std::vector<CCurrentStockMonthRec> previous;
  std::vector<CInventoryPropRec> items;
  for (const CCurrentStockRec& stock : stocks) {
    previous.push_back(MonthRowKey(months.previousMonth, stock.WhCode, stock.InvCode));
    if (!specifiedCost) continue;
    CInventoryPropRec& item = items.emplace_back();
    item.InvCode = stock.InvCode;
    item.CompCode = kStockCompany;
  }
  readAhead.Read(previous, 1);  // every row of last month
  readAhead.Read(items);
}

std::vector<CCurrentStockRec> CompanyStock(CAccountSetDb& set) {
  CBoundSql selection{"select * from CurrentStock where ", {}};
  AppendTextEquals(selection, "CompCode", kStockCompany);
  return ReadStoredRows<CCurrentStockRec>(set, selection);
}

// Every CurrentStock row of the company starts its month row afresh: opening
// from last month's closing, closing from the stock now, no movements yet.
void WriteClosingStock(CAccountSetDb& set, CReadAhead& readAhead, const std::vector<CCurrentStockRec>& stocks,
                       const CStockMonth& months) {
  const bool specifiedCost = UsesSpecifiedCost(set);
  ReadClosingStockAhead(readAhead, stocks, months, specifiedCost);
  for (const CCurrentStockRec& stock : stocks) {
    CCurrentStockMonthRec row;
    row.Month = months.month;
    row.WhCode = stock.WhCode;
    row.InvCode = stock.InvCode;
    row.EndQty = stock.Qty;
    row.EndMoney = (specifiedCost ? ItemReferenceCost(set, stock.InvCode) : stock.RefCost) * stock.Qty;
    const CCurrentStockMonthRec previous = MonthRow(set, months.previousMonth, stock.WhCode, stock.InvCode);
    row.InitialQty = previous.EndQty;
    row.InitialMoney = previous.EndMoney;
    set.Save(row);
  }
}

// A kind of stock voucher: its header and line tables, the code that joins
// them, and the month-row columns that its movements fill.
struct CMovementTables {
  const char* header;
  const char* lines;
  const char* code;
  double CCurrentStockMonthRec::*qty;
  double CCurrentStockMonthRec::*money;
};

const CMovementTables kIssues{"RecordOut", "RecordOuts", "ROCode", &CCurrentStockMonthRec::OutQty,
                              &CCurrentStockMonthRec::OutMoney};
const CMovementTables kReceipts{"RecordIn", "RecordIns", "RICode", &CCurrentStockMonthRec::InQty,
                                &CCurrentStockMonthRec::InMoney};

// The voucher lines of the window summed per warehouse and item: Qty the
// quantity, Price the quantity times the unit cost. A header without lines
// would form a group of nulls that moves nothing: it is left out, while
// lines whose warehouse or item code is empty form a group like any other.
template <class Line>
std::vector<Line> MonthMovements(CAccountSetDb& set, const CMovementTables& tables, const CStockMonth& months) {
  const std::string l = tables.lines;
  CBoundSql selection{"select " + l + ".WhCode as WhCode, " + l + ".InvCode as InvCode, Sum(" + l +
                          ".Qty) as Qty, Sum(" + l + ".Qty * " + l + ".UnitCost) as Price from " + tables.header +
                          " left join " + l + " on " + tables.header + "." + tables.code + " = " + l + "." +
                          tables.code + " where " + tables.header + ".EnterDate > ? and " + tables.header +
                          ".EnterDate < ? and " + l + "." + tables.code + " is not null group by " + l + ".WhCode, " +
                          l + ".InvCode order by " + l + ".WhCode, " + l + ".InvCode",
                      {CDbValue::Text(MonthEnd(months.previousMonth)), CDbValue::Text(MonthEnd(months.month))}};
  return ReadStoredRows<Line>(set, selection);
}

// This month's rows that the movements find: every row of the month.
template <class Line>
void ReadMovedRowsAhead(CReadAhead& readAhead, const std::vector<Line>& groups, const CStockMonth& months) {
  std::vector<CCurrentStockMonthRec> rows;
  for (const Line& group : groups) rows.push_back(MonthRowKey(months.month, group.WhCode, group.InvCode));
  readAhead.Read(rows, 1);
}

template <class Line>
void WriteMovements(CAccountSetDb& set, const CMovementTables& tables, const std::vector<Line>& groups,
                    const CStockMonth& months) {
  for (const Line& group : groups) {
    CCurrentStockMonthRec row = MonthRow(set, months.month, group.WhCode, group.InvCode);
    row.*tables.qty = group.Qty;
    row.*tables.money = group.Price;
    set.Save(row);
  }
}

void MarkMonthDone(CAccountSetDb& set, const std::string& month) {
  CGlobalConfigRec mark;
  mark.mainid = "CurrentStock";
  mark.subid = "MonthDone";
  mark.CompCode = kStockCompany;
  mark.content = month;
  set.SaveGlobalConfig(mark);
}

}  // namespace

// The month rows' saves go to the set in batches: the finds of last month's
// rows and of the items' costs leave them waiting. The rows that each step
// finds are read ahead, a few selections instead of a find per row. Every
// selection comes before the first save (the movements read no month row),
// since a selection sends the saves that wait. The batch holds every month
// row that the command saves, so that the three saves of a month row reach
// the set as one however many rows there are: sent whenever the batch's
// usual bound was reached, each row would be written once per save.
void WriteMonthEndStock(CAccountSetDb& set, const CStockMonth& months) {
  CWriteBatch batch(set.Store());
  CReadAhead readAhead(set.Store());
  const std::vector<CRecordOutsRec> issues = MonthMovements<CRecordOutsRec>(set, kIssues, months);
  const std::vector<CRecordInsRec> receipts = MonthMovements<CRecordInsRec>(set, kReceipts, months);
  const std::vector<CCurrentStockRec> stocks = CompanyStock(set);
  batch.HoldWaitingRows(CCurrentStockMonthRec::Layout(), stocks.size() + issues.size() + receipts.size());
  ReadMovedRowsAhead(readAhead, issues, months);
  ReadMovedRowsAhead(readAhead, receipts, months);
  WriteClosingStock(set, readAhead, stocks, months);
  WriteMovements(set, kIssues, issues, months);
  WriteMovements(set, kReceipts, receipts, months);
  MarkMonthDone(set, months.month);
  batch.End();
}
