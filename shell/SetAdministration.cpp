/*
 * Issues the statements and row saves that reset counters, rename the company, restart accounting
 * and rebuild pending stock in the account set passed in. The functions that write wrap their
 * whole work in InOneTransaction. SaveCounter and RefillPending open no transaction of their own,
 * so they belong inside a caller's. The pending rebuild takes its table and column names from
 * SourceOf.
 */
#include "shell/SetAdministration.h"

#include "db/AccountSetDb.h"
#include "db/RequestTransaction.h"
#include "msg/TextHelpers.h"
#include "records/base/CCompanyRec.h"
#include "records/manufacture/CManuOrdersRec.h"
#include "records/purchase/CPurOrdersRec.h"
#include "records/sales/CSaleOrdersRec.h"
#include "records/stock/CCurrentStockRec.h"
#include "records/system/CGenericConfigRec.h"
#include "shell/AccountSetInit.h"

namespace {

constexpr char kCompany[] = "001";
constexpr char kZeroCounter[] = "000000";

// Builds the row from scratch without looking it up; kind and "id" are its key, and a drawer that
// adds one to "000000" gets 1.
void SaveCounter(CAccountSetDb& set, const char* kind) {
  CGenericConfigRec counter;
  counter.mainid = kind;
  counter.subid = "id";
  counter.content = kZeroCounter;
  set.Save(counter);
}

// One pseudo-warehouse: its code, its order-line table and the column that
// counts what has been received or dispatched.
struct PendingSource {
  const char* warehouse;
  const char* lines;
  const char* doneColumn;
};

PendingSource SourceOf(PendingOrders orders) {
  switch (orders) {
    case PendingOrders::Purchase: return {"PurOrder", "PurOrders", "RecvQty"};
    case PendingOrders::Manufacture: return {"ManuOrder", "ManuOrders", "RecvQty"};
    case PendingOrders::Sale: return {"SaleOrder", "SaleOrders", "DispQty"};
  }
  // Reached only by a value outside the enumeration, as each enumerator returns above.
  return {"", "", ""};
}

// The open lines' sums per item, in item order, read into an order-line
// record (its Qty, its done column and its InvCode); the pending quantity is
// Qty minus the done column.
template <class LineRec>
void RefillPending(CAccountSetDb& set, const PendingSource& source, double LineRec::*done) {
  const std::string lines = source.lines, doneColumn = source.doneColumn;
  const std::string query = "SELECT Sum(Qty) AS Qty, Sum(" + doneColumn + ") AS " + doneColumn + ", InvCode FROM " +
                            lines + " WHERE Qty <> " + doneColumn + " GROUP BY InvCode ORDER BY InvCode";
  std::unique_ptr<CRowCursor> rows = set.Store().OpenRows({query, {}});
  LineRec sums;
  CCurrentStockRec pending;
  pending.CompCode = kCompany;
  pending.WhCode = source.warehouse;
  for (; !rows->IsEOF(); rows->MoveNext()) {
    rows->Load(sums, LineRec::Layout());
    pending.InvCode = sums.InvCode;
    pending.Qty = sums.Qty - sums.*done;
    set.Save(pending);  // an item code too wide for the row is left out
  }
}

}  // namespace

void ResetVoucherCounters(CAccountSetDb& set) {
  static const char* const kKinds[] = {"XSDD", "XSLS", "XSFH", "XSTH", "XSPF", "CGDD",
                                       "CGTH", "CGRK", "SCDD", "CLTK", "CPRK", "ACVoucher"};
  InOneTransaction(set, [&] {
    for (const char* kind : kKinds) SaveCounter(set, kind);
  });
}

bool FindCompanyName(CAccountSetDb& set, std::string& name) {
  CCompanyRec company;
  company.CompCode = kCompany;
  if (!set.FindByKey(company)) return false;
  name = company.CompName;
  return true;
}

void SaveCompanyName(CAccountSetDb& set, const std::string& name) {
  InOneTransaction(set, [&] {
    CCompanyRec company;
    company.CompCode = kCompany;
    // The result is ignored because both outcomes serve: a found row brings the other columns that
    // Save writes back, and a missing one leaves a new record to insert.
    set.FindByKey(company);
    company.CompName = name;
    // Save reports a value that does not fit by returning false, so the throw is what makes the
    // transaction fail.
    if (!set.Save(company)) throw CDbError("the company name is wider than its column");
  });
}

void RestartAccounting(CAccountSetDb& set, const std::string& yearText, const std::string& periodText) {
  static const char* const kAccountingTables[] = {"ACSum",       "ACSumCheck", "ACSumCustomer",
                                                  "ACSumVendor", "ACSumDept",  "ACSumDeptCheck",
                                                  "ACSumPerson", "ACVoucher",  "ACVouchers"};
  InOneTransaction(set, [&] {
    for (const char* table : kAccountingTables) set.Execute("delete * from " + std::string(table) + " ");
    set.Execute("delete * from Period where PeriodType = \"11\"  ");
    // Must follow the deletes, or rows it writes to those tables would be deleted again.
    WriteAccountingStart(set, yearText, periodText);
    SaveCounter(set, "ACVoucher");
  });
}

void RecalcPending(CAccountSetDb& set, std::initializer_list<PendingOrders> kinds) {
  InOneTransaction(set, [&] {
    for (PendingOrders orders : kinds) {
      const PendingSource source = SourceOf(orders);
      // Items whose lines are all done do not appear in the refill query, so only this update
      // brings their old quantity to 0. It has to run before the refill, which it would otherwise
      // wipe out.
      set.Execute(" update CurrentStock set Qty = 0, updatetime = \"" + NowStamp() + "\"  where 1  and WhCode = \"" +
                  source.warehouse + "\" ");
      // The member passed must be the one that SourceOf names as doneColumn, such as "DispQty"
      // with CSaleOrdersRec::DispQty; otherwise the refill would subtract a field that the query
      // never filled.
      switch (orders) {
        case PendingOrders::Purchase: RefillPending(set, source, &CPurOrdersRec::RecvQty); break;
        case PendingOrders::Manufacture: RefillPending(set, source, &CManuOrdersRec::RecvQty); break;
        case PendingOrders::Sale: RefillPending(set, source, &CSaleOrdersRec::DispQty); break;
      }
    }
  });
}
