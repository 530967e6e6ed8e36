#include "business/stock/StockPosting.h"

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "business/VoucherLines.h"
#include "business/stock/CostLayers.h"
#include "records/stock/CFIFOCostRec.h"
#include "records/stock/CFILOCostRec.h"
#include "records/base/CWarehouseRec.h"
#include "records/stock/CCurrentStocksRec.h"
#include "records/stock/CRecordListRec.h"

namespace {

constexpr std::string_view kValueQuery = "cv";

// Whether a receipt (issue) is held out of the balances; approval is the
// Verifier of the header posted, or what stands for it in an undo.
bool IsHeldReceipt(CAccountSetDb& set, const CRecordInRec& header, std::string_view approval) {
  return IsHeldVoucher(set, header.RICode, "QTRK", 'E', approval);
}

bool IsHeldIssue(CAccountSetDb& set, const CRecordOutRec& header, std::string_view approval) {
  return IsHeldVoucher(set, header.ROCode, "QTCK", 'F', approval);
}

template <class Line>
CCurrentStocksRec VariantStockKey(const std::string& compCode, const Line& line) {
  CCurrentStocksRec variant;
  variant.CompCode = compCode;
  variant.WhCode = line.WhCode;
  variant.InvCode = line.InvCode;
  variant.Color = line.Color;
  variant.Strength = line.Strength;
  variant.Sizes = line.Sizes;
  return variant;
}

// The rows that a line posts into: its warehouse, its item's balance there
// and the balance of its colour, strength and size, each keyed and loaded
// where stored; for an issue line also its source receipt line (RIKey) and
// that line's open row.
struct LineRows {
  CWarehouseRec warehouse;
  CCurrentStockRec stock;
  CCurrentStocksRec variant;
  CRecordInsRec receiptLine;
  CRecordListRec open;
  bool receiptLineFound = false;
  bool openFound = false;
};

// The finds of the rows that a line posts into: the warehouse (when it is to
// be marked), the balances (when they move) and an issue's source rows. Their
// company is compCode, or, with companyFrom, the company of the row of that
// find (the header's).
template <class Line>
void AddLineRowFinds(std::vector<RowFind>& finds, LineRows& rows, const std::string& compCode, const Line& line,
                     bool warehouse, bool balances, std::optional<std::size_t> companyFrom) {
  rows.warehouse.WhCode = line.WhCode;
  rows.warehouse.CompCode = compCode;
  rows.stock.CompCode = compCode;
  rows.stock.WhCode = line.WhCode;
  rows.stock.InvCode = line.InvCode;
  rows.variant = VariantStockKey(compCode, line);
  std::vector<KeyFromFind> company;
  if (companyFrom) company.push_back({"CompCode", *companyFrom, "CompCode"});
  if (warehouse) finds.push_back({&rows.warehouse, &CWarehouseRec::Layout(), RowKey::Primary, company});
  if (balances) {
    finds.push_back({&rows.stock, &CCurrentStockRec::Layout(), RowKey::Primary, company});
    finds.push_back({&rows.variant, &CCurrentStocksRec::Layout(), RowKey::Primary, company});
  }
  if constexpr (std::is_same_v<Line, CRecordOutsRec>) {
    rows.receiptLine.IDKey = rows.open.IDKey = line.RIKey;
    finds.push_back({&rows.receiptLine, &CRecordInsRec::Layout(), RowKey::Primary});
    finds.push_back({&rows.open, &CRecordListRec::Layout(), RowKey::Primary});
  }
}

template <class Line>
void TakeSourceRowsFound(const std::vector<RowFind>& finds, LineRows& rows) {
  if constexpr (std::is_same_v<Line, CRecordOutsRec>) {
    rows.receiptLineFound = finds[finds.size() - 2].found;
    rows.openFound = finds.back().found;
  }
}

// The rows that a line of a stored header's company posts into, in one round
// trip where the store can: the line's rules write none of them before they
// read them all.
template <class Line>
LineRows ReadLineRows(CAccountSetDb& set, const std::string& compCode, const Line& line, bool warehouse,
                      bool balances) {
  LineRows rows;
  std::vector<RowFind> finds;
  AddLineRowFinds(finds, rows, compCode, line, warehouse, balances, std::nullopt);
  set.FindRows(finds);
  TakeSourceRowsFound<Line>(finds, rows);
  return rows;
}

// Adds the finds of the line's header (code voucherCode) and of every row
// that the line may post into, keyed by the header's company.
template <class Header, class Line>
void AddHeaderAndLineRowFinds(std::vector<RowFind>& finds, std::string Header::*code, const std::string& voucherCode,
                              Header& header, const Line& line, LineRows& rows) {
  header.*code = voucherCode;
  const std::size_t headerFind = finds.size();
  finds.push_back({&header, &Header::Layout(), RowKey::Primary});
  AddLineRowFinds(finds, rows, header.CompCode, line, true, true, headerFind);
}

// The line's header with every row that the line may post into, in one
// round trip where the store can; false when no header is stored (no other
// row is read then).
template <class Header, class Line>
bool ReadHeaderAndLineRows(CAccountSetDb& set, std::string Header::*code, const std::string& voucherCode,
                           Header& header, const Line& line, LineRows& rows) {
  std::vector<RowFind> finds;
  AddHeaderAndLineRowFinds(finds, code, voucherCode, header, line, rows);
  set.FindRows(finds);
  TakeSourceRowsFound<Line>(finds, rows);
  return finds.front().found;
}

// The line's quantities into (sign +1) or out of (sign -1) the balance of its
// colour, strength and size.
template <class Line>
void ChangeVariantStock(CAccountSetDb& set, CCurrentStocksRec& variant, const Line& line, double sign) {
  variant.Qty1 += sign * line.Qty;
  variant.BadQty1 += sign * line.BadQty;
  set.Save(variant);
}

// A warehouse that takes part in stock movements gets FundQuota 4.0 once
// (a row is made for a warehouse not stored yet).
void MarkWarehouseInUse(CAccountSetDb& set, CWarehouseRec& warehouse) {
  if (warehouse.FundQuota >= 1.0) return;
  warehouse.FundQuota = 4.0;
  set.Save(warehouse);
}

// The line's snapshot: the stock row's cost and quantity as they now stand.
// Returns the row read.
template <class Line>
CCurrentStockRec SaveSnapshot(CAccountSetDb& set, const std::string& compCode, Line& line) {
  CCurrentStockRec stock = ReadStock(set, compCode, line.WhCode, line.InvCode);
  line.PlanUnitCost = stock.RefCost;
  line.PlanPrice = stock.Qty;  // a quantity, as the clients read it
  set.Save(line);
  return stock;
}

// The moving average after quantity `added` at unitCost joined (or, negative,
// left) a stock of before; zero once nothing is left. A header whose ExtCode
// starts with "XSTH" moves quantities at the cost already held.
void MoveAverageStock(CAccountSetDb& set, CCurrentStockRec& stock, double added, double unitCost, double addedBad,
                      const std::string& extCode) {
  const double before = stock.Qty;
  const double after = before + added;
  if (after == 0.0) {
    stock.RefCost = 0;
  } else if (!extCode.starts_with("XSTH")) {
    stock.RefCost = (unitCost * added + before * stock.RefCost) / after;
  }
  stock.Qty = after;
  stock.BadQty += addedBad;
  set.Save(stock);
}

void MoveIssuedStock(CAccountSetDb& set, LineRows& rows, const CRecordOutsRec& line, double sign) {
  rows.stock.Qty += sign * line.Qty;
  rows.stock.BadQty += sign * line.BadQty;
  set.Save(rows.stock);
  ChangeVariantStock(set, rows.variant, line, sign);
}

// Whether a stored receipt line or open row is of the issue line's warehouse and item.
template <class Row>
bool SameItemPlace(const Row& row, const CRecordOutsRec& issue) {
  return SameStoredText(row.WhCode, issue.WhCode) && SameStoredText(row.InvCode, issue.InvCode);
}

// The issue's source receipt line, when RIKey names one of the same
// warehouse and item; its SumQty gains issued (negative to take back).
bool BookAgainstReceiptLine(CAccountSetDb& set, const CRecordOutsRec& issue, double issued, LineRows& rows) {
  if (!rows.receiptLineFound || !SameItemPlace(rows.receiptLine, issue)) return false;
  rows.receiptLine.SumQty += issued;
  set.Save(rows.receiptLine);
  return true;
}

CRecordListRec OpenReceiptLineOf(CAccountSetDb& set, const CRecordInsRec& receiptLine) {
  CRecordInRec receipt;
  receipt.RICode = receiptLine.RICode;
  set.FindByKey(receipt);  // a missing header leaves company and date empty
  CRecordListRec open;
  open.IDKey = receiptLine.IDKey;
  open.RICode = receiptLine.RICode;
  open.WhCode = receiptLine.WhCode;
  open.InvCode = receiptLine.InvCode;
  open.Qty = receiptLine.Qty;
  open.SumQty = receiptLine.SumQty;
  open.Price = receiptLine.Price;
  open.PlanUnitCost = receiptLine.UnitCost;
  open.Batch = receiptLine.Batch1;
  open.Color = receiptLine.Color;
  open.Strength = receiptLine.Strength;
  open.Sizes = receiptLine.Sizes;
  open.Position = receiptLine.Position;
  open.ValidDate = receiptLine.ValidDate;
  open.CompCode = receipt.CompCode;
  open.EnterDate = receipt.EnterDate;
  return open;
}

// The open receipt lines follow what was issued from each: a row is kept
// while some of the receipt line is left, deleted once all of it is issued,
// and made for a booked receipt line that is not listed yet (a row of
// another warehouse or item is left alone).
void KeepOpenReceiptLine(CAccountSetDb& set, const CRecordOutsRec& issue, bool receiptLineBooked, LineRows& rows) {
  const CRecordInsRec& receiptLine = rows.receiptLine;
  CRecordListRec& open = rows.open;
  if (rows.openFound) {
    if (!SameItemPlace(open, issue)) return;  // another warehouse's or item's row stays
    open.SumQty += issue.Qty;
    if (open.SumQty < open.Qty) {
      set.Save(open);
    } else {
      set.DeleteByKey(open);  // issued in full
    }
    return;
  }
  if (receiptLineBooked && receiptLine.SumQty < receiptLine.Qty) {
    CRecordListRec made = OpenReceiptLineOf(set, receiptLine);
    set.Save(made);
  }
}

// What the finds of a line's posting load, kept while the line's write runs.
template <class Header>
struct PostingRowsFound : CRowsFoundWithStored {
  Header header;
  LineRows rows;
};

template <class Header, class Line>
std::unique_ptr<CRowsFoundWithStored> AddPostingFinds(std::vector<RowFind>& finds, std::string Header::*code,
                                                      const Line& line, const std::string& voucherCode) {
  auto found = std::make_unique<PostingRowsFound<Header>>();
  AddHeaderAndLineRowFinds(finds, code, voucherCode, found->header, line, found->rows);
  return found;
}

// The columns that the posting and the undo of both kinds of line read; a
// text stored as " " reads as the "" that was saved.
template <class Line>
bool SameVariantAndQuantities(const Line& line, const Line& stored) {
  return SameStoredText(line.IDKey, stored.IDKey) && SameStoredText(line.WhCode, stored.WhCode) &&
         SameStoredText(line.InvCode, stored.InvCode) && SameStoredText(line.Color, stored.Color) &&
         SameStoredText(line.Strength, stored.Strength) && SameStoredText(line.Sizes, stored.Sizes) &&
         SameStoredText(line.ValidDate, stored.ValidDate) && line.Qty == stored.Qty && line.BadQty == stored.BadQty;
}

template <class Line>
void CopySnapshot(Line& line, const Line& stored) {
  line.PlanUnitCost = stored.PlanUnitCost;
  line.PlanPrice = stored.PlanPrice;
}

}  // namespace

bool PostsAsStored(const CRecordInsRec& line, const CRecordInsRec& stored) {
  return stored.ValidDate != kValueQuery && SameVariantAndQuantities(line, stored) &&
         SameStoredText(line.RICode, stored.RICode) && line.UnitCost == stored.UnitCost;
}

bool PostsAsStored(const CRecordOutsRec& line, const CRecordOutsRec& stored) {
  return stored.ValidDate != kValueQuery && SameVariantAndQuantities(line, stored) &&
         SameStoredText(line.ROCode, stored.ROCode) && SameStoredText(line.RIKey, stored.RIKey);
}

void KeepSnapshot(CRecordInsRec& line, const CRecordInsRec& stored) { CopySnapshot(line, stored); }

void KeepSnapshot(CRecordOutsRec& line, const CRecordOutsRec& stored) { CopySnapshot(line, stored); }

std::unique_ptr<CRowsFoundWithStored> AddReceiptLinePostingFinds(const CMsgHeader& line, std::vector<RowFind>& finds) {
  const auto& receiptLine = static_cast<const CRecordInsRec&>(line);
  return AddPostingFinds(finds, &CRecordInRec::RICode, receiptLine, receiptLine.RICode);
}

std::unique_ptr<CRowsFoundWithStored> AddIssueLinePostingFinds(const CMsgHeader& line, std::vector<RowFind>& finds) {
  const auto& issueLine = static_cast<const CRecordOutsRec&>(line);
  return AddPostingFinds(finds, &CRecordOutRec::ROCode, issueLine, issueLine.ROCode);
}

void PostReceiptLine(CRuleBooks& books, CRecordInsRec& line) {
  CAccountSetDb& set = books.set;
  CRecordInRec header;
  LineRows rows;
  if (!ReadHeaderAndLineRows(set, &CRecordInRec::RICode, line.RICode, header, line, rows)) return;
  if (line.ValidDate == kValueQuery) {
    SaveSnapshot(set, header.CompCode, line);
    return;
  }
  const bool marks = header.VouchType != "99";
  const bool moves = !IsHeldReceipt(set, header, header.Verifier);
  if (marks) MarkWarehouseInUse(set, rows.warehouse);
  if (moves) {
    MoveAverageStock(set, rows.stock, line.Qty, line.UnitCost, line.BadQty, header.ExtCode);
    ChangeVariantStock(set, rows.variant, line, +1);
  }
  CCurrentStockRec stock = SaveSnapshot(set, header.CompCode, line);
  AddCostLayers(set, header.CompCode, line, stock);
}

void PostIssueLine(CRuleBooks& books, CRecordOutsRec& line) {
  CAccountSetDb& set = books.set;
  CRecordOutRec header;
  LineRows rows;
  if (!ReadHeaderAndLineRows(set, &CRecordOutRec::ROCode, line.ROCode, header, line, rows)) return;
  if (line.ValidDate == kValueQuery) {
    SaveSnapshot(set, header.CompCode, line);
    return;
  }
  const bool moves = !IsHeldIssue(set, header, header.Verifier);
  MarkWarehouseInUse(set, rows.warehouse);
  if (moves) MoveIssuedStock(set, rows, line, -1);
  CCurrentStockRec stock = SaveSnapshot(set, header.CompCode, line);
  const bool booked = BookAgainstReceiptLine(set, line, line.Qty, rows);
  KeepOpenReceiptLine(set, line, booked, rows);
  ConsumeCostLayers(books, header.CompCode, line, stock);
}

void UndoReceiptLine(CRuleBooks& books, const CRecordInRec& header, const CRecordInsRec& line) {
  if (line.ValidDate == kValueQuery) return;  // never posted
  CAccountSetDb& set = books.set;
  if (!IsHeldReceipt(set, header, header.Changer)) {
    LineRows rows = ReadLineRows(set, header.CompCode, line, false, true);
    MoveAverageStock(set, rows.stock, -line.Qty, line.UnitCost, -line.BadQty, header.ExtCode);
    ChangeVariantStock(set, rows.variant, line, -1);
  }
  DeleteCostLayers(set, line.IDKey);
}

void ReadReceiptUndosAhead(CRuleBooks& books, CReadAhead& readAhead, const CRecordInRec& header,
                           const std::vector<const CRecordInsRec*>& lines) {
  const bool held = IsHeldReceipt(books.set, header, header.Changer);
  std::vector<CCurrentStockRec> stocks;
  std::vector<CCurrentStocksRec> variants;
  std::vector<CFIFOCostRec> firstIn;
  std::vector<CFILOCostRec> lastIn;
  for (const CRecordInsRec* line : lines) {
    if (line->ValidDate == kValueQuery) continue;
    if (!held) {
      CCurrentStockRec& stock = stocks.emplace_back();
      stock.CompCode = header.CompCode;
      stock.WhCode = line->WhCode;
      stock.InvCode = line->InvCode;
      variants.push_back(VariantStockKey(header.CompCode, *line));
    }
    firstIn.emplace_back().IDKey = line->IDKey;
    lastIn.emplace_back().IDKey = line->IDKey;
  }
  readAhead.Read(stocks);
  readAhead.Read(variants);
  readAhead.Read(firstIn);
  readAhead.Read(lastIn);
}

void UndoIssueLine(CRuleBooks& books, const CRecordOutRec& header, const CRecordOutsRec& line) {
  if (line.ValidDate == kValueQuery) return;  // never posted
  CAccountSetDb& set = books.set;
  const bool moves = !IsHeldIssue(set, header, header.Changer);
  LineRows rows = ReadLineRows(set, header.CompCode, line, false, moves);
  if (moves) MoveIssuedStock(set, rows, line, +1);
  BookAgainstReceiptLine(set, line, -line.Qty, rows);
  if (rows.openFound && SameItemPlace(rows.open, line)) {
    rows.open.SumQty -= line.Qty;
    set.Save(rows.open);
  }
}
