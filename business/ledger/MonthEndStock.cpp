#include "business/ledger/MonthEndStock.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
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

// The month's row of a warehouse and item as stored, or its key with zeros:
// found where the find may meet a row (mayMeet).
CCurrentStockMonthRec MonthRow(CAccountSetDb& set, const std::string& month, const std::string& whCode,
                               const std::string& invCode, bool mayMeet) {
  CCurrentStockMonthRec row = MonthRowKey(month, whCode, invCode);
  if (mayMeet) set.FindByKey(row);
  return row;
}

// The hash of the loose form of a month row's warehouse and item codes, in
// which any two keys that a store may take for one agree (LooseForm).
std::size_t LooseKeyHash(const std::string& whCode, const std::string& invCode) {
  return std::hash<std::string>{}(LooseForm(whCode) + '\0' + LooseForm(invCode));
}

// Whether a month row's key has an empty part: its find then selects ''
// and ' ' alike (a save stores the empty text as ' '), and a row stored with
// NULL reads as empty.
bool HasEmptyPart(const std::string& month, const std::string& whCode, const std::string& invCode) {
  return month.empty() || whCode.empty() || invCode.empty();
}

// What the command keeps of a stock row and of a group of movements: the
// month row's key, the hash of its loose form (LooseKeyHash) and the two
// figures that it takes. Records of the tables take a kilobyte each, a
// selection of a million rows a gigabyte.
struct CKeyedFigures {
  std::string whCode;
  std::string invCode;
  std::size_t looseKey;
  double qty;
  double money;  // a stock row's own unit cost; a group's quantity times unit cost
};

// Last month's rows stored before the command of one loose form of a key
// (LooseKeyHash): the codes of the first, warehouse and item joined by a
// zero byte, cleared where another row has that loose form too, and its
// closing figures.
struct CLastMonthRows {
  std::string codes;
  double endQty;
  double endMoney;
};

std::string JoinedCodes(const std::string& whCode, const std::string& invCode) { return whCode + '\0' + invCode; }

// A key of this month's rows that the command saved, by the hash of its
// loose form: the hash of its codes, and whether the command saved another
// form of it too, or one with an empty code (which a save stores as ' ', and
// whose condition selects '' and ' ' alike).
struct CSavedForm {
  std::size_t codes;
  bool otherForms;
};

std::size_t CodesHash(const CKeyedFigures& key) {
  return std::hash<std::string>{}(JoinedCodes(key.whCode, key.invCode));
}

// Which month rows a find may meet: those stored before the command, of
// last month (by the hashes of their keys' loose forms, with what they tell
// of a find) and of this month (the hashes), and those that the command
// saved. A find by a key whose loose form none of them has finds nothing on
// any store and is not asked.
struct CMonthRowsMet {
  std::string previousMonth;
  std::string month;
  bool keysMatchOnlyTheirBytes;  // a key selects only rows of its very bytes (KeysMatchOnlyTheirBytes)
  std::unordered_map<std::size_t, CLastMonthRows> storedBefore;  // of last month
  std::unordered_set<std::size_t> stored;                        // of this month
  std::unordered_map<std::size_t, CSavedForm> saved;             // of this month, by the command

  // Whether last month may be this month for a store.
  bool SameMonths() const { return LooseForm(previousMonth) == LooseForm(month); }
  bool MayMeetPrevious(std::size_t key) const {
    return storedBefore.contains(key) || (SameMonths() && saved.contains(key));
  }
  bool EmptyPartThisMonth(const CKeyedFigures& key) const { return HasEmptyPart(month, key.whCode, key.invCode); }
  // Whether the find of this month's row of the key may meet a row: one
  // stored before the command under its loose form, or one that the command
  // saved; where the store's keys select only rows of their very bytes and
  // no empty code takes part, only one that the command saved under the
  // key's very codes (an issue line that names its item with a trailing
  // blank meets no row of the item without it).
  bool MayMeet(const CKeyedFigures& key) const {
    if (stored.contains(key.looseKey)) return true;
    const auto form = saved.find(key.looseKey);
    if (form == saved.end()) return false;
    if (!keysMatchOnlyTheirBytes || form->second.otherForms || EmptyPartThisMonth(key)) return true;
    return form->second.codes == CodesHash(key);
  }
  void Saved(const CKeyedFigures& key) {
    const std::size_t codes = CodesHash(key);
    const auto [form, added] = saved.try_emplace(key.looseKey, CSavedForm{codes, EmptyPartThisMonth(key)});
    if (!added && form->second.codes != codes) form->second.otherForms = true;
  }
  // Last month's row that the find by the stock row's key loads, where the
  // rows read before the command's first save tell it without the find: the
  // only row of the key's loose form holds the key's very codes, none empty
  // (an empty code also selects ' ', and a stored NULL reads as empty), so
  // that the find's condition selects that row on every store and no row of
  // another loose form; and no save of the command may have changed it
  // (last month is not this month). Else nullptr: the find tells.
  const CLastMonthRows* KnownPrevious(const CKeyedFigures& stock) const {
    if (SameMonths() || HasEmptyPart(previousMonth, stock.whCode, stock.invCode)) return nullptr;
    const auto found = storedBefore.find(stock.looseKey);
    if (found == storedBefore.end() || found->second.codes != JoinedCodes(stock.whCode, stock.invCode)) return nullptr;
    return &found->second;
  }
};

// Each row of the selection, read a part at a time where the store reads
// many rows so, loaded into one record of Rec and handed to keep as figures.
template <class Rec, class Keep>
void ForEachFigures(CAccountSetDb& set, const CBoundSql& selection, double Rec::*qty, double Rec::*money,
                    const Keep& keep) {
  Rec row;
  std::unique_ptr<CRowCursor> cursor = set.Store().OpenManyRowsInParts(selection);
  for (; !cursor->IsEOF(); cursor->MoveNext()) {
    cursor->Load(row, Rec::Layout());
    keep(CKeyedFigures{row.WhCode, row.InvCode, LooseKeyHash(row.WhCode, row.InvCode), row.*qty, row.*money});
  }
}

// The rows of the selection as figures (ForEachFigures).
template <class Rec>
std::vector<CKeyedFigures> ReadFigures(CAccountSetDb& set, const CBoundSql& selection, double Rec::*qty,
                                       double Rec::*money) {
  std::vector<CKeyedFigures> kept;
  ForEachFigures(set, selection, qty, money, [&kept](CKeyedFigures&& row) { kept.push_back(std::move(row)); });
  return kept;
}

std::vector<CKeyedFigures> CompanyStock(CAccountSetDb& set) {
  CBoundSql selection{"select * from CurrentStock where ", {}};
  AppendTextEquals(selection, "CompCode", kStockCompany);
  return ReadFigures(set, selection, &CCurrentStockRec::Qty, &CCurrentStockRec::RefCost);
}

// The month's stored rows: the selection of their codes and closing
// figures, by the condition on the month that a find by key puts.
CBoundSql StoredMonthRows(const std::string& month) {
  CBoundSql selection{"select WhCode, InvCode, EndQty, EndMoney from CurrentStockMonth where ", {}};
  AppendTextEquals(selection, "Month", month);
  return selection;
}

// The hashes of the keys of the month's stored rows (LooseKeyHash).
std::unordered_set<std::size_t> StoredMonthKeys(CAccountSetDb& set, const std::string& month) {
  std::unordered_set<std::size_t> keys;
  ForEachFigures(set, StoredMonthRows(month), &CCurrentStockMonthRec::EndQty, &CCurrentStockMonthRec::EndMoney,
                 [&keys](CKeyedFigures&& row) { keys.insert(row.looseKey); });
  return keys;
}

// Last month's stored rows by the hashes of their keys' loose forms.
std::unordered_map<std::size_t, CLastMonthRows> LastMonthRows(CAccountSetDb& set, const std::string& month) {
  std::unordered_map<std::size_t, CLastMonthRows> rows;
  ForEachFigures(set, StoredMonthRows(month), &CCurrentStockMonthRec::EndQty, &CCurrentStockMonthRec::EndMoney,
                 [&rows](CKeyedFigures&& row) {
                   const auto [first, added] = rows.try_emplace(
                       row.looseKey, CLastMonthRows{JoinedCodes(row.whCode, row.invCode), row.qty, row.money});
                   if (!added) first->second.codes.clear();
                 });
  return rows;
}

// The positions of the rows of one part of the command, in their order.
struct CMonthPart {
  std::vector<std::size_t> stocks;
  std::vector<std::size_t> issues;
  std::vector<std::size_t> receipts;
  std::size_t Rows() const { return stocks.size() + issues.size() + receipts.size(); }
};

// The read-ahead of a part: its scope opens with the first rows that it
// reads, so that a part that reads none leaves its saves and finds as they
// are without one.
class CPartReadAhead {
 public:
  explicit CPartReadAhead(CAccountSetStore& store) : m_store(store) {}

  template <class Rec>
  void Read(const std::vector<Rec>& keys) {
    if (keys.empty()) return;
    if (!m_scope) m_scope.emplace(m_store);
    m_scope->Read(keys);
  }

 private:
  CAccountSetStore& m_store;
  std::optional<CReadAhead> m_scope;
};

// Whether a part reads ahead the month row of the key: where its find may
// meet a row stored when the part begins (mayMeetStored), and where it may
// meet a row that the part saves (mayMeetPartsSaves) by a key with an empty
// part, which selects '' and ' ' alike: such a find is answered by the
// read-ahead, which follows the saves. Any other find is of a row that the
// part saved before it: the waiting save of that very key answers it
// (db/OdbcRowWrites.h); a find by another form of the key is not asked where
// the store's keys select only rows of their very bytes
// (CMonthRowsMet::MayMeet), else the store answers it.
bool ReadsAhead(const CCurrentStockMonthRec& key, bool mayMeetStored, bool mayMeetPartsSaves) {
  return mayMeetStored || (mayMeetPartsSaves && HasEmptyPart(key.Month, key.WhCode, key.InvCode));
}

// The rows that the closing stock of a part finds: last month's row of each
// stock row whose find the rows read before do not answer (KnownPrevious,
// ReadsAhead), and each item's properties when costs are specified.
void ReadClosingStockAhead(CPartReadAhead& readAhead, const std::vector<CKeyedFigures>& stocks,
                           const std::vector<std::size_t>& part, const CMonthRowsMet& met, bool specifiedCost) {
  std::vector<CCurrentStockMonthRec> previous;
  std::vector<CInventoryPropRec> items;
  const bool sameMonths = met.SameMonths();  // only then does a find of last month's row meet the part's saves
  for (std::size_t n : part) {
    const CKeyedFigures& stock = stocks[n];
    CCurrentStockMonthRec key = MonthRowKey(met.previousMonth, stock.whCode, stock.invCode);
    const bool mayMeetStored = met.MayMeetPrevious(stock.looseKey) && met.KnownPrevious(stock) == nullptr;
    if (ReadsAhead(key, mayMeetStored, sameMonths)) previous.push_back(std::move(key));
    if (!specifiedCost) continue;
    CInventoryPropRec& item = items.emplace_back();
    item.InvCode = stock.invCode;
    item.CompCode = kStockCompany;
  }
  readAhead.Read(previous);
  readAhead.Read(items);
}

// Every CurrentStock row of the part starts its month row afresh: opening
// from last month's closing, closing from the stock now, no movements yet.
void WriteClosingStock(CAccountSetDb& set, const std::vector<CKeyedFigures>& stocks,
                       const std::vector<std::size_t>& part, CMonthRowsMet& met, bool specifiedCost) {
  for (std::size_t n : part) {
    const CKeyedFigures& stock = stocks[n];
    const std::size_t key = stock.looseKey;
    CCurrentStockMonthRec row;
    row.Month = met.month;
    row.WhCode = stock.whCode;
    row.InvCode = stock.invCode;
    row.EndQty = stock.qty;
    row.EndMoney = (specifiedCost ? ItemReferenceCost(set, stock.invCode) : stock.money) * stock.qty;
    if (const CLastMonthRows* known = met.KnownPrevious(stock)) {
      row.InitialQty = known->endQty;
      row.InitialMoney = known->endMoney;
    } else {
      const CCurrentStockMonthRec previous =
          MonthRow(set, met.previousMonth, stock.whCode, stock.invCode, met.MayMeetPrevious(key));
      row.InitialQty = previous.EndQty;
      row.InitialMoney = previous.EndMoney;
    }
    set.Save(row);
    met.Saved(stock);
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
std::vector<CKeyedFigures> MonthMovements(CAccountSetDb& set, const CMovementTables& tables,
                                          const CStockMonth& months) {
  const std::string l = tables.lines;
  CBoundSql selection{"select " + l + ".WhCode as WhCode, " + l + ".InvCode as InvCode, Sum(" + l +
                          ".Qty) as Qty, Sum(" + l + ".Qty * " + l + ".UnitCost) as Price from " + tables.header +
                          " left join " + l + " on " + tables.header + "." + tables.code + " = " + l + "." +
                          tables.code + " where " + tables.header + ".EnterDate > ? and " + tables.header +
                          ".EnterDate < ? and " + l + "." + tables.code + " is not null group by " + l + ".WhCode, " +
                          l + ".InvCode order by " + l + ".WhCode, " + l + ".InvCode",
                      {CDbValue::Text(MonthEnd(months.previousMonth)), CDbValue::Text(MonthEnd(months.month))}};
  return ReadFigures(set, selection, &Line::Qty, &Line::Price);
}

// This month's rows that the movements of a part find (ReadsAhead): those
// stored, and those of an empty part that the part saves before (a find of
// a row saved meanwhile is answered by what was read ahead, which follows
// the saves).
void ReadMovedRowsAhead(CPartReadAhead& readAhead, const std::vector<CKeyedFigures>& groups,
                        const std::vector<std::size_t>& part, const CMonthRowsMet& met) {
  std::vector<CCurrentStockMonthRec> rows;
  for (std::size_t n : part) {
    CCurrentStockMonthRec key = MonthRowKey(met.month, groups[n].whCode, groups[n].invCode);
    if (ReadsAhead(key, met.MayMeet(groups[n]), true)) rows.push_back(std::move(key));
  }
  readAhead.Read(rows);
}

void WriteMovements(CAccountSetDb& set, const CMovementTables& tables, const std::vector<CKeyedFigures>& groups,
                    const std::vector<std::size_t>& part, CMonthRowsMet& met) {
  for (std::size_t n : part) {
    CCurrentStockMonthRec row = MonthRow(set, met.month, groups[n].whCode, groups[n].invCode, met.MayMeet(groups[n]));
    row.*tables.qty = groups[n].qty;
    row.*tables.money = groups[n].money;
    set.Save(row);
    met.Saved(groups[n]);
  }
}

// The most month rows that one part of the command saves: the values of
// its saves that wait, and the rows read ahead that follow them, stay
// within some 67 megabytes together (a row's 17 values of 64 bytes each
// twice), as much as a working copy's walk holds (db/WorkingCopy.cpp).
constexpr std::size_t kMostPartRows = 4096 * 64 * 4 / 17 / 2;

// The command's rows split into parts of some mostPartRows month rows (the
// month rows that its keys name, told apart by their hashes): all the rows
// that may meet one month row fall into one part, by LooseKeyHash, so that
// each month row sees its saves in the order of the whole command (closing
// stock, issues, receipts). Each part costs the server a pass over the
// month's rows for its saves.
std::vector<CMonthPart> SplitIntoParts(const std::vector<CKeyedFigures>& stocks,
                                       const std::vector<CKeyedFigures>& issues,
                                       const std::vector<CKeyedFigures>& receipts, std::size_t mostPartRows) {
  std::unordered_set<std::size_t> monthRows;
  for (const std::vector<CKeyedFigures>* rows : {&stocks, &issues, &receipts}) {
    for (const CKeyedFigures& row : *rows) monthRows.insert(row.looseKey);
  }
  mostPartRows = std::max<std::size_t>(1, mostPartRows);
  std::vector<CMonthPart> parts(std::max<std::size_t>(1, (monthRows.size() + mostPartRows - 1) / mostPartRows));
  monthRows = {};
  auto partOf = [&parts](const CKeyedFigures& row) -> CMonthPart& { return parts[row.looseKey % parts.size()]; };
  for (std::size_t n = 0; n < stocks.size(); ++n) partOf(stocks[n]).stocks.push_back(n);
  for (std::size_t n = 0; n < issues.size(); ++n) partOf(issues[n]).issues.push_back(n);
  for (std::size_t n = 0; n < receipts.size(); ++n) partOf(receipts[n]).receipts.push_back(n);
  return parts;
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
// since a selection sends the saves that wait; the command keeps of them
// just the keys and figures, of last month's rows also the closing figures
// (KnownPrevious: most of them need no find), and of this month's rows
// stored before it just which keys they have, so that a find that can meet
// no row is not asked (a month's first run writes rows that none had). The
// month rows are then written a part at a time (SplitIntoParts); a part
// first sends the saves that the part before left waiting (inside a
// request's batch a part's own batch is nested and its end sends nothing:
// they would wait on and go out
// in the middle of this part once past what may wait, and each later find
// of a row saved before would go to the server), then reads ahead the rows
// that its finds may meet stored (ReadsAhead), while the finds of the rows
// that it saved itself are answered by the waiting saves: a month's first
// run reads no month row. The batch holds every month row that a part
// saves, so that the three saves of a month row reach the set as one: sent
// whenever the batch's usual bound was reached, each row would be written
// once per save.
void WriteMonthEndStock(CAccountSetDb& set, const CStockMonth& months) {
  WriteMonthEndStock(set, months, kMostPartRows);
}

void WriteMonthEndStock(CAccountSetDb& set, const CStockMonth& months, std::size_t mostPartRows) {
  const std::vector<CKeyedFigures> issues = MonthMovements<CRecordOutsRec>(set, kIssues, months);
  const std::vector<CKeyedFigures> receipts = MonthMovements<CRecordInsRec>(set, kReceipts, months);
  const std::vector<CKeyedFigures> stocks = CompanyStock(set);
  const bool specifiedCost = UsesSpecifiedCost(set);
  const std::vector<CMonthPart> parts = SplitIntoParts(stocks, issues, receipts, mostPartRows);
  CMonthRowsMet met{months.previousMonth,
                    months.month,
                    set.Store().KeysMatchOnlyTheirBytes(),
                    LastMonthRows(set, months.previousMonth),
                    StoredMonthKeys(set, months.month),
                    {}};
  for (const CMonthPart& part : parts) {
    CWriteBatch batch(set.Store());
    batch.SendWaitingSaves();  // the part before's, where the batch is nested in a request's
    CPartReadAhead readAhead(set.Store());
    batch.HoldWaitingRows(CCurrentStockMonthRec::Layout(), part.Rows());
    ReadMovedRowsAhead(readAhead, issues, part.issues, met);
    ReadMovedRowsAhead(readAhead, receipts, part.receipts, met);
    ReadClosingStockAhead(readAhead, stocks, part.stocks, met, specifiedCost);
    WriteClosingStock(set, stocks, part.stocks, met, specifiedCost);
    WriteMovements(set, kIssues, issues, part.issues, met);
    WriteMovements(set, kReceipts, receipts, part.receipts, met);
    batch.End();
  }
  CWriteBatch batch(set.Store());
  MarkMonthDone(set, months.month);
  batch.End();
}
