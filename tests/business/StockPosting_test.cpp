// Sanitizer runs: address
// Stock posting over the network, as a client writes vouchers: receipt and
// issue lines move the balances and the cost layers, dispatch lines are
// costed from the layers, a voucher header written again takes its old lines
// back out, on a database file and on ODBC sources alike.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "db/UnpostedLines.h"
#include "support/RulesServerFixture.h"
#include "records/base/CWarehouseRec.h"
#include "records/sales/CSaleDispatchsRec.h"
#include "records/stock/CCurrentStockRec.h"
#include "records/stock/CCurrentStocksRec.h"
#include "records/stock/CFIFOCostRec.h"
#include "records/stock/CFILOCostRec.h"
#include "records/stock/CRecordInRec.h"
#include "records/stock/CRecordInsRec.h"
#include "records/stock/CRecordListRec.h"
#include "records/stock/CRecordOutRec.h"
#include "records/stock/CRecordOutsRec.h"
#include "records/system/CGlobalConfigRec.h"
#include "support/NetClient.h"

namespace {

using row_test::Backend;
using testnet::Request;

const char* kCompany = "001";

CRecordInRec Receipt(const std::string& code, const std::string& verifier = "", const std::string& extCode = "") {
  CRecordInRec header;
  header.RICode = code;
  header.CompCode = kCompany;
  header.VouchType = "01";
  header.Verifier = verifier;
  header.ExtCode = extCode;
  return header;
}

// A line of item `item` in warehouse W1, colour "red", of the voucher `voucher`.
template <class Line>
Line StockLine(const std::string& key, std::string Line::*codeColumn, const std::string& voucher,
               const std::string& item, double qty) {
  Line line;
  line.IDKey = key;
  line.*codeColumn = voucher;
  line.WhCode = "W1";
  line.InvCode = item;
  line.Qty = qty;
  line.Color = "red";
  return line;
}

CRecordInsRec ReceiptLine(const std::string& key, const std::string& code, const std::string& item, double qty,
                          double unitCost) {
  CRecordInsRec line = StockLine(key, &CRecordInsRec::RICode, code, item, qty);
  line.UnitCost = unitCost;
  return line;
}

CRecordOutRec Issue(const std::string& code, const std::string& verifier = "") {
  CRecordOutRec header;
  header.ROCode = code;
  header.CompCode = kCompany;
  header.Verifier = verifier;
  return header;
}

CRecordOutsRec IssueLine(const std::string& key, const std::string& code, const std::string& item, double qty,
                         const std::string& receiptLineKey = "") {
  CRecordOutsRec line = StockLine(key, &CRecordOutsRec::ROCode, code, item, qty);
  line.RIKey = receiptLineKey;
  return line;
}

CSaleDispatchsRec DispatchLine(const std::string& key, const std::string& method, double qty) {
  CSaleDispatchsRec line;
  line.IDKey = key;
  line.SDCode = "SD1";
  line.WhCode = "W1";
  line.InvCode = "I1";
  line.Qty = qty;
  line.Batch1 = method;
  line.RefCost = 99;
  return line;
}

class StockPosting : public testnet::RulesServerFixture {
 protected:
  StockPosting() : RulesServerFixture("stock-template.mdb") {}

  CCurrentStockRec Stock(const std::string& item = "I1") {
    CCurrentStockRec stock;
    stock.CompCode = kCompany;
    stock.WhCode = "W1";
    stock.InvCode = item;
    return Stored(stock).value_or(stock);
  }

  double VariantQty(const std::string& item = "I1") {
    CCurrentStocksRec variant;
    variant.CompCode = kCompany;
    variant.WhCode = "W1";
    variant.InvCode = item;
    variant.Color = "red";
    return Stored(variant).value_or(variant).Qty1;
  }

  template <class Layer>
  std::optional<Layer> StoredLayer(const std::string& receiptLineKey) {
    Layer layer;
    layer.IDKey = receiptLineKey;
    return Stored(layer);
  }

  // A column of the stored row as a read reply carries it.
  template <class Rec>
  std::string ReadColumnText(const Rec& key, const char* column) {
    const CMsgPacket reply = Answer(Request("R1", key));
    EXPECT_EQ(reply.dest, "Y");
    const std::vector<std::string> fields = testnet::RecordFields(reply.socketmsg);
    const auto& columns = Rec::Layout().Columns();
    for (std::size_t i = 0; i < columns.size() && i < fields.size(); ++i) {
      if (std::string(columns[i].column->name) == column) return fields[i];
    }
    return "no column";
  }

  bool UnpostedMarkStored(const RecordLayout& lineLayout, const std::string& key) {
    std::optional<CGenericConfigRec> mark = UnpostedLineMark(m_db, lineLayout.Table(), key);
    EXPECT_TRUE(mark.has_value()) << "a key that fits its column can be marked";
    return mark && Stored(*mark).has_value();
  }

  void SetHoldOption(const std::string& letters) {
    CGlobalConfigRec option;
    option.mainid = "CurrentStock";
    option.subid = "Change";
    option.CompCode = "001";
    option.content = letters;
    m_server->OnMainThread([&] { m_db.SaveGlobalConfig(option); });
  }

  // A receipt of 10 at 5 and one of 10 at 8 of item I1 into warehouse W1.
  void PostTwoReceipts() {
    ASSERT_EQ(Write(Receipt("RK1")), "Y");
    ASSERT_EQ(Write(ReceiptLine("RK1-1", "RK1", "I1", 10, 5)), "Y");
    ASSERT_EQ(Write(Receipt("RK2")), "Y");
    ASSERT_EQ(Write(ReceiptLine("RK2-1", "RK2", "I1", 10, 8)), "Y");
  }
};

TEST_P(StockPosting, WorkedExampleOfReceiptsDispatchCostIssueAndRewrites) {
  PostTwoReceipts();
  CCurrentStockRec stock = Stock();
  EXPECT_EQ(stock.Qty, 20);
  EXPECT_DOUBLE_EQ(stock.RefCost, 6.5);
  EXPECT_EQ(stock.FIFOCost, 5);
  EXPECT_EQ(stock.FILOCost, 8);
  EXPECT_EQ(VariantQty(), 20);
  const CRecordInsRec second = *Stored(ReceiptLine("RK2-1", "", "", 0, 0));
  EXPECT_DOUBLE_EQ(second.PlanUnitCost, 6.5) << "the snapshot of the cost after the line";
  EXPECT_EQ(second.PlanPrice, 20) << "the snapshot of the quantity after the line";

  // Dispatch lines are costed from the layers, which stay as they are.
  ASSERT_EQ(Write(DispatchLine("SD1-1", "FIFO", 15)), "Y");
  ASSERT_EQ(Write(DispatchLine("SD1-2", "FILO", 15)), "Y");
  EXPECT_EQ(ReadColumnText(DispatchLine("SD1-1", "", 0), "RefCost"), "6.00000000");
  EXPECT_EQ(ReadColumnText(DispatchLine("SD1-2", "", 0), "RefCost"), "7.00000000");
  EXPECT_EQ(StoredLayer<CFIFOCostRec>("RK1-1")->Qty, 10);

  // An issue of 15 drains the oldest layers first in FIFOCost, the newest in FILOCost.
  ASSERT_EQ(Write(Issue("CK1")), "Y");
  ASSERT_EQ(Write(IssueLine("CK1-1", "CK1", "I1", 15, "RK1-1")), "Y");
  stock = Stock();
  EXPECT_EQ(stock.Qty, 5);
  EXPECT_DOUBLE_EQ(stock.RefCost, 6.5);
  EXPECT_EQ(stock.FIFOCost, 8);
  EXPECT_EQ(stock.FILOCost, 5);
  EXPECT_EQ(VariantQty(), 5);
  EXPECT_EQ(StoredLayer<CFIFOCostRec>("RK1-1")->CompCode, "done");
  EXPECT_EQ(StoredLayer<CFIFOCostRec>("RK1-1")->Qty, 10);
  EXPECT_EQ(StoredLayer<CFIFOCostRec>("RK2-1")->Qty, 5);
  EXPECT_EQ(StoredLayer<CFIFOCostRec>("RK2-1")->CompCode, kCompany);
  EXPECT_EQ(StoredLayer<CFILOCostRec>("RK2-1")->CompCode, "done");
  EXPECT_EQ(StoredLayer<CFILOCostRec>("RK1-1")->Qty, 5);
  EXPECT_EQ(Stored(ReceiptLine("RK1-1", "", "", 0, 0))->SumQty, 15);
  EXPECT_EQ(Stored(CRecordListRec{[] {
              CRecordListRec r;
              r.IDKey = "RK1-1";
              return r;
            }()}),
            std::nullopt)
      << "a receipt line issued in full is not listed as open";
  const CRecordOutsRec issued = *Stored(IssueLine("CK1-1", "", "", 0));
  EXPECT_DOUBLE_EQ(issued.PlanUnitCost, 6.5);
  EXPECT_EQ(issued.PlanPrice, 5);

  // Writing the issue's header again takes its line back; the layers keep what it took.
  ASSERT_EQ(Write(Issue("CK1")), "Y");
  stock = Stock();
  EXPECT_EQ(stock.Qty, 20);
  EXPECT_DOUBLE_EQ(stock.RefCost, 6.5);
  EXPECT_EQ(VariantQty(), 20);
  EXPECT_EQ(Stored(IssueLine("CK1-1", "", "", 0)), std::nullopt);
  EXPECT_EQ(Stored(ReceiptLine("RK1-1", "", "", 0, 0))->SumQty, 0);
  EXPECT_EQ(StoredLayer<CFIFOCostRec>("RK2-1")->Qty, 5);

  // Writing a receipt's header again takes its lines and their layers out.
  ASSERT_EQ(Write(Receipt("RK2")), "Y");
  stock = Stock();
  EXPECT_EQ(stock.Qty, 10);
  EXPECT_DOUBLE_EQ(stock.RefCost, 5);
  EXPECT_EQ(Stored(ReceiptLine("RK2-1", "", "", 0, 0)), std::nullopt);
  EXPECT_EQ(StoredLayer<CFIFOCostRec>("RK2-1"), std::nullopt);
  EXPECT_EQ(StoredLayer<CFILOCostRec>("RK2-1"), std::nullopt);
  ASSERT_EQ(Write(Receipt("RK1")), "Y");
  stock = Stock();
  EXPECT_EQ(stock.Qty, 0);
  EXPECT_EQ(stock.RefCost, 0);
  EXPECT_EQ(VariantQty(), 0);
}

TEST_P(StockPosting, TheHoldOptionKeepsUnverifiedVouchersOutOfTheBalances) {
  struct Case {
    const char* option;
    const char* receiptCode;
    const char* verifier;
    bool moves;
  };
  const Case cases[] = {
      {"EF", "QTRK1", "", false}, {"EF", "QTRK2", " ", false}, {"EF", "QTRK3", "AB", true},
      {"F", "QTRK4", "", true},   {"EF", "qtrk5", "", true},   {"EF", "RK6", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.receiptCode);
    SetHoldOption(c.option);
    const std::string item = std::string("I-") + c.receiptCode;
    ASSERT_EQ(Write(Receipt(c.receiptCode, c.verifier)), "Y");
    ASSERT_EQ(Write(ReceiptLine(std::string(c.receiptCode) + "-1", c.receiptCode, item, 10, 5)), "Y");
    EXPECT_EQ(Stock(item).Qty, c.moves ? 10 : 0);
    EXPECT_EQ(Stock(item).RefCost, c.moves ? 5 : 0);
    EXPECT_EQ(Stock(item).FILOCost, 5) << "the layers are made all the same";
    EXPECT_TRUE(StoredLayer<CFIFOCostRec>(std::string(c.receiptCode) + "-1").has_value());
  }

  // Issues: "QTCK" codes without a verifier, under the letter "F".
  SetHoldOption("EF");
  ASSERT_EQ(Write(Issue("QTCK1")), "Y");
  ASSERT_EQ(Write(IssueLine("QTCK1-1", "QTCK1", "I-RK6", 4)), "Y");
  EXPECT_EQ(Stock("I-RK6").Qty, 10);
  EXPECT_EQ(StoredLayer<CFIFOCostRec>("RK6-1")->Qty, 6) << "the layers are drained all the same";
  ASSERT_EQ(Write(Issue("QTCK2", "AB")), "Y");
  ASSERT_EQ(Write(IssueLine("QTCK2-1", "QTCK2", "I-RK6", 4)), "Y");
  EXPECT_EQ(Stock("I-RK6").Qty, 6);

  // The undo of a rewrite holds by the stored header's approval: the held
  // receipt stays out, the verified one comes out.
  ASSERT_EQ(Write(Receipt("QTRK1")), "Y");
  EXPECT_EQ(Stock("I-QTRK1").Qty, 0);
  ASSERT_EQ(Write(Receipt("QTRK3")), "Y");
  EXPECT_EQ(Stock("I-QTRK3").Qty, 0);
}

TEST_P(StockPosting, RexmitZeroRunsNoRule) {
  PostTwoReceipts();
  ASSERT_EQ(Write(Receipt("RK9")), "Y");
  ASSERT_EQ(Write(ReceiptLine("RK9-1", "RK9", "I1", 5, 1), "0"), "Y");
  EXPECT_EQ(Stock().Qty, 20) << "a line written so is stored unposted";
  EXPECT_TRUE(Stored(ReceiptLine("RK9-1", "", "", 0, 0)).has_value());
  ASSERT_EQ(Write(Receipt("RK1"), "0"), "Y");
  EXPECT_TRUE(Stored(ReceiptLine("RK1-1", "", "", 0, 0)).has_value()) << "nor are the old lines removed";
  EXPECT_EQ(Stock().Qty, 20);
  ASSERT_EQ(Write(Receipt("RK1"), "00"), "Y");
  EXPECT_EQ(Stock().Qty, 10) << "any other rexmit runs the rules";
}

TEST_P(StockPosting, ARewriteThatIsRefusedForWidthKeepsTheOldLinesAndBalances) {
  PostTwoReceipts();
  CRecordInRec wide = Receipt("RK1");
  wide.Maker = std::string(60, 'm');
  EXPECT_EQ(Write(wide), "N");
  EXPECT_EQ(Stock().Qty, 20);
  EXPECT_DOUBLE_EQ(Stock().RefCost, 6.5);
  EXPECT_TRUE(Stored(ReceiptLine("RK1-1", "", "", 0, 0)).has_value());
  EXPECT_TRUE(StoredLayer<CFIFOCostRec>("RK1-1").has_value());

  ASSERT_EQ(Write(Issue("CK1")), "Y");
  ASSERT_EQ(Write(IssueLine("CK1-1", "CK1", "I1", 3)), "Y");
  CRecordOutRec wideIssue = Issue("CK1");
  wideIssue.Maker = std::string(60, 'm');
  EXPECT_EQ(Write(wideIssue), "N");
  EXPECT_EQ(Stock().Qty, 17);
  EXPECT_TRUE(Stored(IssueLine("CK1-1", "", "", 0)).has_value());
}

TEST_P(StockPosting, IssuesKeepTheOpenReceiptLines) {
  struct Case {
    const char* name;
    bool listed;  // a RecordList row (Qty 10, SumQty 4) exists before the issue
    double issued;
    double receiptSumQty;
    std::optional<double> listedSumQty;  // the row after the issue; nullopt: none
  };
  const Case cases[] = {
      {"listed, part issued", true, 3, 7, 7},
      {"listed, rest issued", true, 6, 10, std::nullopt},
      {"not listed, part issued", false, 3, 7, 7},
      {"not listed, rest issued", false, 6, 10, std::nullopt},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string code = "RL" + std::to_string(++n);
    CRecordInsRec receiptLine = ReceiptLine(code + "-1", code, "I1", 10, 5);
    receiptLine.SumQty = 4;
    ASSERT_EQ(Write(receiptLine, "0"), "Y");
    if (c.listed) {
      CRecordListRec open;
      open.IDKey = receiptLine.IDKey;
      open.RICode = code;
      open.WhCode = "W1";
      open.InvCode = "I1";
      open.Qty = 10;
      open.SumQty = 4;
      ASSERT_EQ(Write(open), "Y");
    }
    ASSERT_EQ(Write(Issue("CK" + code)), "Y");
    ASSERT_EQ(Write(IssueLine("CK" + code + "-1", "CK" + code, "I1", c.issued, receiptLine.IDKey)), "Y");
    EXPECT_EQ(Stored(receiptLine)->SumQty, c.receiptSumQty);
    CRecordListRec open;
    open.IDKey = receiptLine.IDKey;
    std::optional<CRecordListRec> after = Stored(open);
    ASSERT_EQ(after.has_value(), c.listedSumQty.has_value());
    if (after) {
      EXPECT_EQ(after->SumQty, *c.listedSumQty);
      EXPECT_EQ(after->Qty, 10);
    }

    // The issue's undo gives the quantity back to the receipt line and its row.
    ASSERT_EQ(Write(Issue("CK" + code)), "Y");
    EXPECT_EQ(Stored(receiptLine)->SumQty, 4);
    if (after) {
      EXPECT_EQ(Stored(open)->SumQty, 4);
    }
  }

  // A receipt line of another item is not booked.
  ASSERT_EQ(Write(Issue("CKX")), "Y");
  ASSERT_EQ(Write(IssueLine("CKX-1", "CKX", "I2", 3, "RL1-1")), "Y");
  EXPECT_EQ(Stored(ReceiptLine("RL1-1", "", "", 0, 0))->SumQty, 4);
}

TEST_P(StockPosting, AValueQueryLineIsSnapshotOnlyAndNeverUndone) {
  PostTwoReceipts();
  CRecordInsRec query = ReceiptLine("RK1-9", "RK1", "I1", 7, 100);
  query.ValidDate = "cv";
  ASSERT_EQ(Write(query), "Y");
  EXPECT_EQ(Stock().Qty, 20);
  const CRecordInsRec stored = *Stored(query);
  EXPECT_DOUBLE_EQ(stored.PlanUnitCost, 6.5);
  EXPECT_EQ(stored.PlanPrice, 20);
  EXPECT_EQ(StoredLayer<CFIFOCostRec>("RK1-9"), std::nullopt);

  // Rewriting the receipt takes out only the line that was posted.
  ASSERT_EQ(Write(Receipt("RK1")), "Y");
  EXPECT_EQ(Stock().Qty, 10);
  EXPECT_DOUBLE_EQ(Stock().RefCost, 8);
}

TEST_P(StockPosting, VoucherCodesReachExactlyTheirOwnLines) {
  ASSERT_EQ(Write(Receipt("RK1")), "Y");
  ASSERT_EQ(Write(ReceiptLine("RK1-1", "RK1", "I1", 30, 5)), "Y");
  const std::string quoted = "Q'1\"";
  for (const std::string& code : {quoted, std::string("Q'1\"x"), std::string("Q%")}) {
    ASSERT_EQ(Write(Issue(code)), "Y") << code;
    ASSERT_EQ(Write(IssueLine(code + "-1", code, "I1", 5)), "Y") << code;
  }
  EXPECT_EQ(Stock().Qty, 15);
  ASSERT_EQ(Write(Issue("  " + quoted + " ")), "Y") << "blanks around a code are not part of it";
  EXPECT_EQ(Stock().Qty, 20);
  EXPECT_EQ(Stored(IssueLine(quoted + "-1", "", "", 0)), std::nullopt);
  EXPECT_TRUE(Stored(IssueLine("Q'1\"x-1", "", "", 0)).has_value());
  EXPECT_TRUE(Stored(IssueLine("Q%-1", "", "", 0)).has_value());

  for (const char* tooShort : {"", "   ", "A", " B "}) {
    EXPECT_EQ(Write(Issue(tooShort)), "N") << "'" << tooShort << "'";
    EXPECT_EQ(Write(Receipt(tooShort)), "N") << "'" << tooShort << "'";
  }
  EXPECT_EQ(Write(Issue("中")), "Y") << "one double-byte character is two bytes";
  EXPECT_EQ(Write(Receipt("Find_Email")), "N") << "a poll code never stores a receipt";
  EXPECT_EQ(Stored(Receipt("Find_Email")), std::nullopt);
}

TEST_P(StockPosting, DispatchCostTakesEveryCompanysLayersAndOnlyWholeQuantities) {
  ASSERT_EQ(Write(Receipt("RK1")), "Y");
  ASSERT_EQ(Write(ReceiptLine("RK1-1", "RK1", "I1", 5, 10)), "Y");
  CRecordInRec other = Receipt("RK2");
  other.CompCode = "002";
  ASSERT_EQ(Write(other), "Y");
  ASSERT_EQ(Write(ReceiptLine("RK2-1", "RK2", "I1", 5, 12)), "Y");
  struct Case {
    const char* method;
    double qty;
    const char* cost;
  };
  const Case cases[] = {
      {"FIFO", 7, "10.57142857"},  {"FILO", 7, "11.42857143"}, {"FIFO", 5, "10.00000000"}, {"FILO", 10, "11.00000000"},
      {"FIFO", 11, "99.00000000"}, {"FIFO", 0, "99.00000000"}, {"fifo", 7, "99.00000000"}, {"FIFO ", 7, "99.00000000"},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string key = "SD1-" + std::to_string(++n);
    ASSERT_EQ(Write(DispatchLine(key, c.method, c.qty)), "Y");
    EXPECT_EQ(ReadColumnText(DispatchLine(key, "", 0), "RefCost"), c.cost) << c.method << " " << c.qty;
  }
}

TEST_P(StockPosting, ALineTooWideForItsColumnsIsUndoneAndDeletedWithTheOthers) {
  PostTwoReceipts();
  // A line that a client's own statement stored with a text wider than its
  // column: the working copy of a data source refuses it, yet every line read
  // is undone.
  CRecordInsRec wide = ReceiptLine("RK1-2", "RK1", "I1", 4, 5);
  wide.Position = std::string(80, 'p');
  bool stored = true;
  m_server->OnMainThread([&] {
    try {
      m_db.Execute(record_ops::BindInsertSql(wide, CRecordInsRec::Layout(), "RecordIns"));
    } catch (const CDbError&) {
      stored = false;
    }
  });
  if (!stored) GTEST_SKIP() << "this source keeps its column widths";
  ASSERT_EQ(Write(Receipt("RK1")), "Y");
  EXPECT_EQ(Stock().Qty, 6) << "both lines of RK1 come out";
  EXPECT_EQ(Stored(wide), std::nullopt);
}

TEST_P(StockPosting, ReceiptsAverageTheCostOfTheGoodQuantity) {
  struct Line {
    double qty;
    double badQty;
    double unitCost;
    const char* extCode;
  };
  struct Case {
    const char* name;
    std::vector<Line> lines;
    double qty;
    double badQty;
    double refCost;
  };
  const Case cases[] = {
      {"first receipt", {{10, 0, 8, ""}}, 10, 0, 8},
      {"second receipt", {{10, 0, 5, ""}, {10, 0, 8, ""}}, 20, 0, 6.5},
      {"XSTH keeps the cost", {{10, 0, 5, ""}, {10, 0, 8, "XSTH7"}}, 20, 0, 5},
      {"xsth is averaged", {{10, 0, 5, ""}, {10, 0, 8, "xsth7"}}, 20, 0, 6.5},
      {"all taken back", {{10, 0, 5, ""}, {-10, 0, 3, ""}}, 0, 0, 0},
      {"nothing received", {{0, 0, 5, ""}}, 0, 0, 0},
      {"damaged goods only", {{10, 0, 5, ""}, {0, 2, 9, ""}}, 10, 2, 5},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string item = "I" + std::to_string(++n);
    int m = 0;
    for (const Line& line : c.lines) {
      const std::string code = "RK" + std::to_string(n) + "-" + std::to_string(++m);
      ASSERT_EQ(Write(Receipt(code, "", line.extCode)), "Y");
      CRecordInsRec written = ReceiptLine(code + "-1", code, item, line.qty, line.unitCost);
      written.BadQty = line.badQty;
      ASSERT_EQ(Write(written), "Y");
    }
    const CCurrentStockRec stock = Stock(item);
    EXPECT_EQ(stock.Qty, c.qty);
    EXPECT_EQ(stock.BadQty, c.badQty);
    EXPECT_DOUBLE_EQ(stock.RefCost, c.refCost);
  }
}

TEST_P(StockPosting, ReceiptsAndIssuesMarkTheirWarehouseOnce) {
  struct Case {
    const char* whCode;
    std::optional<double> quota;  // nullopt: no Warehouse row before
    const char* vouchType;
    std::optional<double> after;  // nullopt: still no row
  };
  const Case cases[] = {
      {"WA", std::nullopt, "01", 4.0},          {"WB", 0.5, "01", 4.0}, {"WC", 1.0, "01", 1.0}, {"WD", 2.5, "01", 2.5},
      {"WE", std::nullopt, "99", std::nullopt}, {"WF", 0.0, "99", 0.0},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.whCode);
    CWarehouseRec warehouse;
    warehouse.WhCode = c.whCode;
    warehouse.CompCode = kCompany;
    if (c.quota) {
      warehouse.FundQuota = *c.quota;
      ASSERT_EQ(Write(warehouse), "Y");
    }
    const std::string code = "RW" + std::to_string(++n);
    CRecordInRec header = Receipt(code);
    header.VouchType = c.vouchType;
    ASSERT_EQ(Write(header), "Y");
    CRecordInsRec line = ReceiptLine(code + "-1", code, "I1", 1, 1);
    line.WhCode = c.whCode;
    ASSERT_EQ(Write(line), "Y");
    std::optional<CWarehouseRec> after = Stored(warehouse);
    ASSERT_EQ(after.has_value(), c.after.has_value());
    if (after) {
      EXPECT_EQ(after->FundQuota, *c.after);
    }
  }
  // An issue marks its warehouse whatever its type.
  ASSERT_EQ(Write(Issue("CK1")), "Y");
  CRecordOutsRec issued = IssueLine("CK1-1", "CK1", "I1", 1);
  issued.WhCode = "WE";
  ASSERT_EQ(Write(issued), "Y");
  CWarehouseRec marked;
  marked.WhCode = "WE";
  marked.CompCode = kCompany;
  EXPECT_EQ(Stored(marked)->FundQuota, 4.0);
}

TEST_P(StockPosting, IssuesDrainTheLayersOfTheirCompanyInTheMethodsOrder) {
  struct Case {
    double issued;
    double fifoLeft[2];  // in the older and the newer layer; -1: marked used up
    double fifoCost;
    double filoLeft[2];
    double filoCost;
  };
  // Layers of 5 at 10 (older) and 5 at 12 (newer).
  const Case cases[] = {
      {7, {-1, 3}, 12, {3, -1}, 10}, {5, {-1, 5}, 12, {5, -1}, 10}, {12, {-1, -1}, 10, {-1, -1}, 12},
      {0, {5, 5}, 10, {5, 5}, 12},   {-2, {7, 5}, 10, {5, 7}, 12},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.issued);
    const std::string item = "I" + std::to_string(++n);
    const std::string older = "L" + item + "-1";
    const std::string newer = "L" + item + "-2";
    ASSERT_EQ(Write(Receipt("RK" + item)), "Y");
    ASSERT_EQ(Write(ReceiptLine(older, "RK" + item, item, 5, 10)), "Y");
    ASSERT_EQ(Write(ReceiptLine(newer, "RK" + item, item, 5, 12)), "Y");
    CRecordInRec otherCompany = Receipt("RX" + item);
    otherCompany.CompCode = "002";
    ASSERT_EQ(Write(otherCompany), "Y");
    ASSERT_EQ(Write(ReceiptLine("LX" + item, "RX" + item, item, 5, 1)), "Y");

    ASSERT_EQ(Write(Issue("CK" + item)), "Y");
    ASSERT_EQ(Write(IssueLine("CK" + item + "-1", "CK" + item, item, c.issued)), "Y");
    auto expectLayer = [](const auto& layer, double left) {
      ASSERT_TRUE(layer.has_value());
      if (left < 0) {
        EXPECT_EQ(layer->CompCode, "done");
        EXPECT_EQ(layer->Qty, 5) << "a used-up layer keeps its quantity";
      } else {
        EXPECT_EQ(layer->CompCode, kCompany);
        EXPECT_EQ(layer->Qty, left);
      }
    };
    expectLayer(StoredLayer<CFIFOCostRec>(older), c.fifoLeft[0]);
    expectLayer(StoredLayer<CFIFOCostRec>(newer), c.fifoLeft[1]);
    expectLayer(StoredLayer<CFILOCostRec>(older), c.filoLeft[0]);
    expectLayer(StoredLayer<CFILOCostRec>(newer), c.filoLeft[1]);
    EXPECT_EQ(Stock(item).FIFOCost, c.fifoCost);
    EXPECT_EQ(Stock(item).FILOCost, c.filoCost);
    EXPECT_EQ(StoredLayer<CFIFOCostRec>("LX" + item)->Qty, 5) << "another company's layer";
  }
  // Each drain first purges the layers that earlier ones used up.
  EXPECT_EQ(StoredLayer<CFIFOCostRec>("LI1-1"), std::nullopt);
  EXPECT_EQ(StoredLayer<CFILOCostRec>("LI3-2"), std::nullopt);
}

// The layers of a company coded as the mark of used-up layers look used up
// from the start: the purge before an issue's drain takes them, and the drain
// finds none of them (on PostgreSQL the purge goes with the drain's
// selection only where that cannot select what it purges).
TEST_P(StockPosting, AnIssueOfTheCompanyCodedAsTheUsedUpMarkFindsItsLayersPurged) {
  CRecordInRec receipt = Receipt("RKD");
  receipt.CompCode = "done";
  ASSERT_EQ(Write(receipt), "Y");
  ASSERT_EQ(Write(ReceiptLine("LD-1", "RKD", "ID", 5, 10)), "Y");
  ASSERT_EQ(StoredLayer<CFIFOCostRec>("LD-1")->CompCode, "done");
  CRecordOutRec issue = Issue("CKD");
  issue.CompCode = "done";
  ASSERT_EQ(Write(issue), "Y");
  ASSERT_EQ(Write(IssueLine("CKD-1", "CKD", "ID", 2)), "Y");
  EXPECT_EQ(StoredLayer<CFIFOCostRec>("LD-1"), std::nullopt);
  EXPECT_EQ(StoredLayer<CFILOCostRec>("LD-1"), std::nullopt);
  CCurrentStockRec stock;
  stock.CompCode = "done";
  stock.WhCode = "W1";
  stock.InvCode = "ID";
  ASSERT_TRUE(Stored(stock).has_value());
  EXPECT_EQ(Stored(stock)->Qty, 3);
  EXPECT_EQ(Stored(stock)->FIFOCost, 10) << "no layer was drained";
}

TEST_P(StockPosting, UndoingAReceiptAfterPartOfItWasIssued) {
  ASSERT_EQ(Write(Receipt("RK1")), "Y");
  ASSERT_EQ(Write(ReceiptLine("RK1-1", "RK1", "I1", 10, 5)), "Y");
  ASSERT_EQ(Write(Receipt("RK2")), "Y");
  ASSERT_EQ(Write(ReceiptLine("RK2-1", "RK2", "I1", 10, 8)), "Y");
  ASSERT_EQ(Write(Issue("CK1")), "Y");
  ASSERT_EQ(Write(IssueLine("CK1-1", "CK1", "I1", 4, "RK2-1")), "Y");
  EXPECT_EQ(Stored(CRecordListRec{[] {
              CRecordListRec r;
              r.IDKey = "RK2-1";
              return r;
            }()})
                ->SumQty,
            4)
      << "the receipt line is listed as open";

  ASSERT_EQ(Write(Receipt("RK2")), "Y");
  const CCurrentStockRec stock = Stock();
  EXPECT_EQ(stock.Qty, 6);
  EXPECT_DOUBLE_EQ(stock.RefCost, 4);
  EXPECT_EQ(stock.FIFOCost, 5) << "the current layer costs stay";
  EXPECT_EQ(Stored(CRecordListRec{[] {
              CRecordListRec r;
              r.IDKey = "RK2-1";
              return r;
            }()}),
            std::nullopt)
      << "the receipt's open lines go with it";
  EXPECT_EQ(StoredLayer<CFIFOCostRec>("RK1-1")->Qty, 6) << "the other receipt's layer keeps what the issue took";
}

// A receipt or issue written again under another company takes its lines
// back out of the stock of the company that it was posted into (the header
// as stored), and leaves the new company's stock alone.
TEST_P(StockPosting, AVoucherRewrittenUnderAnotherCompanyUndoesTheStoredCompanysStock) {
  PostTwoReceipts();
  ASSERT_EQ(Write(Issue("CK1")), "Y");
  ASSERT_EQ(Write(IssueLine("CK1-1", "CK1", "I1", 4)), "Y");
  ASSERT_EQ(Stock().Qty, 16);
  auto otherCompanysStock = [this] {
    CCurrentStockRec key;
    key.CompCode = "002";
    key.WhCode = "W1";
    key.InvCode = "I1";
    return Stored(key);
  };

  CRecordOutRec issue = Issue("CK1");
  issue.CompCode = "002";
  ASSERT_EQ(Write(issue), "Y");
  EXPECT_EQ(Stock().Qty, 20) << "the issue's line comes back into company 001";
  EXPECT_EQ(VariantQty(), 20);
  EXPECT_EQ(otherCompanysStock(), std::nullopt);

  CRecordInRec receipt = Receipt("RK2");
  receipt.CompCode = "002";
  ASSERT_EQ(Write(receipt), "Y");
  EXPECT_EQ(Stock().Qty, 10) << "the receipt's line leaves company 001";
  EXPECT_DOUBLE_EQ(Stock().RefCost, 5);
  EXPECT_EQ(VariantQty(), 10);
  EXPECT_EQ(otherCompanysStock(), std::nullopt);
}

// A line sent again with the values that its posting read is in the books
// once: the cost layers, the stock row's layer costs and the lines' snapshots
// stay as one send left them, also for a receipt line whose layer an issue
// has drawn on. A line that differs is undone and posted again, and the undo
// of an issue gives nothing back to the layers: a corrected issue drains
// them anew.
TEST_P(StockPosting, ALineSentAgainUnchangedLeavesTheCostLayersAsOneSendLeftThem) {
  ASSERT_EQ(Write(Receipt("RK1")), "Y");
  const CRecordInsRec firstReceipt = ReceiptLine("RK1-1", "RK1", "I1", 10, 4);
  ASSERT_EQ(Write(firstReceipt), "Y");
  ASSERT_EQ(Write(Receipt("RK2")), "Y");
  ASSERT_EQ(Write(ReceiptLine("RK2-1", "RK2", "I1", 10, 6)), "Y");
  ASSERT_EQ(Write(Issue("CK1")), "Y");
  const CRecordOutsRec issue = IssueLine("CK1-1", "CK1", "I1", 5, "RK1-1");
  CRecordOutsRec corrected = issue;
  corrected.Qty = 6;

  struct Step {
    const char* name;
    std::function<std::string()> write;
    double fifoLeft[2];  // in RK1-1's and RK2-1's layer; -1: used up
    double filoLeft[2];
    double fifoCost;
    double filoCost;
    double qty;
  };
  const Step steps[] = {
      {"the issue", [&] { return Write(issue); }, {5, 10}, {10, 5}, 4, 6, 15},
      {"the issue sent again", [&] { return Write(issue); }, {5, 10}, {10, 5}, 4, 6, 15},
      {"the drawn receipt line sent again", [&] { return Write(firstReceipt); }, {5, 10}, {10, 5}, 4, 6, 15},
      {"the issue corrected", [&] { return Write(corrected); }, {-1, 9}, {9, -1}, 6, 4, 14},
  };
  auto expectLayer = [](const auto& layer, double left) {
    ASSERT_TRUE(layer.has_value());
    if (left < 0) {
      EXPECT_EQ(layer->CompCode, "done");
    } else {
      EXPECT_EQ(layer->CompCode, kCompany);
      EXPECT_EQ(layer->Qty, left);
    }
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    ASSERT_EQ(step.write(), "Y");
    expectLayer(StoredLayer<CFIFOCostRec>("RK1-1"), step.fifoLeft[0]);
    expectLayer(StoredLayer<CFIFOCostRec>("RK2-1"), step.fifoLeft[1]);
    expectLayer(StoredLayer<CFILOCostRec>("RK1-1"), step.filoLeft[0]);
    expectLayer(StoredLayer<CFILOCostRec>("RK2-1"), step.filoLeft[1]);
    const CCurrentStockRec stock = Stock();
    EXPECT_EQ(stock.FIFOCost, step.fifoCost);
    EXPECT_EQ(stock.FILOCost, step.filoCost);
    EXPECT_EQ(stock.Qty, step.qty);
    EXPECT_DOUBLE_EQ(stock.RefCost, 5);
    EXPECT_EQ(VariantQty(), step.qty);
    if (step.qty != 15) continue;
    const CRecordInsRec receiptSnapshot = *Stored(ReceiptLine("RK1-1", "", "", 0, 0));
    EXPECT_DOUBLE_EQ(receiptSnapshot.PlanUnitCost, 4) << "the snapshot that the receipt line's posting wrote";
    EXPECT_EQ(receiptSnapshot.PlanPrice, 10);
    const CRecordOutsRec issueSnapshot = *Stored(IssueLine("CK1-1", "", "", 0));
    EXPECT_DOUBLE_EQ(issueSnapshot.PlanUnitCost, 5) << "the snapshot that the issue line's posting wrote";
    EXPECT_EQ(issueSnapshot.PlanPrice, 15);
  }
}

// A line stored with rexmit "0" moved no balance: its next writes with rules
// post it as a line written for the first time (nothing undone), and once
// posted it is in the books as any other: an exact retransmission posts
// nothing again, a changed one is undone and posted anew. Its voucher written
// again deletes it without undo while it is still unposted, and takes it back
// out once it is posted.
TEST_P(StockPosting, ALineStoredWithoutItsRulesIsPostedByItsNextWriteAndNeverUndoneBefore) {
  struct Send {
    double qty;
    double unitCost;  // receipts only
  };
  struct Case {
    const char* name;
    bool issue;  // else a receipt line; an issue issues from a posted receipt of 20 at 6
    Send stored;
    std::vector<Send> sent;
    double stockQty;
    double refCost;
    double layerLeft;  // receipt: the line's own layers; issue: the receipt's FIFO layer
  };
  const Case cases[] = {
      {"receipt sent again unchanged", false, {10, 4}, {{10, 4}}, 10, 4, 10},
      {"receipt sent again unchanged twice", false, {10, 4}, {{10, 4}, {10, 4}}, 10, 4, 10},
      {"receipt sent again changed", false, {10, 4}, {{12, 5}}, 12, 5, 12},
      {"receipt posted, then changed", false, {10, 4}, {{10, 4}, {8, 3}}, 8, 3, 8},
      {"receipt never sent again", false, {10, 4}, {}, 0, 0, -1},
      {"issue sent again unchanged", true, {5, 0}, {{5, 0}}, 15, 6, 15},
      {"issue sent again unchanged twice", true, {5, 0}, {{5, 0}, {5, 0}}, 15, 6, 15},
      {"issue sent again changed", true, {5, 0}, {{6, 0}}, 14, 6, 14},
      {"issue never sent again", true, {5, 0}, {}, 20, 6, 20},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string item = "IU" + std::to_string(++n);
    const std::string receiptKey = "RU" + std::to_string(n) + "-1";
    ASSERT_EQ(Write(Receipt("RU" + std::to_string(n))), "Y");
    const std::string issueCode = "CU" + std::to_string(n);
    auto line = [&](const Send& send) {
      return c.issue ? Write(IssueLine(issueCode + "-1", issueCode, item, send.qty, receiptKey), "0")
                     : Write(ReceiptLine(receiptKey, "RU" + std::to_string(n), item, send.qty, send.unitCost), "0");
    };
    auto lineWithRules = [&](const Send& send) {
      return c.issue ? Write(IssueLine(issueCode + "-1", issueCode, item, send.qty, receiptKey))
                     : Write(ReceiptLine(receiptKey, "RU" + std::to_string(n), item, send.qty, send.unitCost));
    };
    if (c.issue) {
      ASSERT_EQ(Write(ReceiptLine(receiptKey, "RU" + std::to_string(n), item, 20, 6)), "Y");
      ASSERT_EQ(Write(Issue(issueCode)), "Y");
    }
    const CCurrentStockRec before = Stock(item);
    ASSERT_EQ(line(c.stored), "Y");
    EXPECT_EQ(Stock(item).Qty, before.Qty) << "stored unposted";
    for (const Send& send : c.sent) ASSERT_EQ(lineWithRules(send), "Y");

    const CCurrentStockRec stock = Stock(item);
    EXPECT_EQ(stock.Qty, c.stockQty);
    EXPECT_DOUBLE_EQ(stock.RefCost, c.refCost);
    EXPECT_EQ(VariantQty(item), c.stockQty);
    const std::optional<CFIFOCostRec> fifo = StoredLayer<CFIFOCostRec>(receiptKey);
    const std::optional<CFILOCostRec> filo = StoredLayer<CFILOCostRec>(receiptKey);
    if (c.layerLeft < 0) {
      EXPECT_EQ(fifo, std::nullopt) << "no layer for a line never posted";
      EXPECT_EQ(filo, std::nullopt);
    } else {
      ASSERT_TRUE(fifo.has_value());
      ASSERT_TRUE(filo.has_value());
      EXPECT_EQ(fifo->Qty, c.layerLeft);
      EXPECT_EQ(filo->Qty, c.layerLeft);
    }
    if (c.issue) {
      const double issued = c.sent.empty() ? 0 : c.sent.back().qty;
      EXPECT_EQ(Stored(ReceiptLine(receiptKey, "", "", 0, 0))->SumQty, issued) << "booked on the receipt line once";
    } else if (!c.sent.empty()) {
      EXPECT_EQ(fifo->Cost, c.sent.back().unitCost);
      const CRecordInsRec snapshot = *Stored(ReceiptLine(receiptKey, "", "", 0, 0));
      EXPECT_DOUBLE_EQ(snapshot.PlanUnitCost, c.refCost) << "the snapshot of its posting";
      EXPECT_EQ(snapshot.PlanPrice, c.stockQty);
    }

    // The voucher written again takes out what was posted of the line, and only that.
    if (c.issue) {
      ASSERT_EQ(Write(Issue(issueCode)), "Y");
      EXPECT_EQ(Stock(item).Qty, 20);
      EXPECT_EQ(Stored(ReceiptLine(receiptKey, "", "", 0, 0))->SumQty, 0);
    } else {
      ASSERT_EQ(Write(Receipt("RU" + std::to_string(n))), "Y");
      EXPECT_EQ(Stock(item).Qty, 0);
      EXPECT_EQ(VariantQty(item), 0);
      EXPECT_EQ(StoredLayer<CFIFOCostRec>(receiptKey), std::nullopt);
    }
    EXPECT_FALSE(UnpostedMarkStored(c.issue ? CRecordOutsRec::Layout() : CRecordInsRec::Layout(),
                                    c.issue ? issueCode + "-1" : receiptKey))
        << "the line's mark goes with it";
  }

  // A line deleted takes its mark along, also by a delete that runs no rule;
  // a key as wide as the column, double-byte characters at the cut included,
  // is marked whole.
  ASSERT_EQ(Write(Receipt("RV")), "Y");
  const std::string wideKey = "RV-" + std::string("中文字") + std::string(14, 'k');
  ASSERT_EQ(wideKey.size(), 23u);
  for (const std::string& key : {std::string("RV-1"), wideKey + "abc", std::string("RVX-中文字符中文字符中文字")}) {
    SCOPED_TRACE(key);
    ASSERT_EQ(Write(ReceiptLine(key, "RV", "IV", 3, 2), "0"), "Y");
    EXPECT_TRUE(UnpostedMarkStored(CRecordInsRec::Layout(), key));
    for (const char* rexmit : {"0", "1"}) {
      ASSERT_EQ(Answer(Request("D3", ReceiptLine(key, "", "", 0, 0), rexmit)).dest, "Y");
      EXPECT_FALSE(UnpostedMarkStored(CRecordInsRec::Layout(), key));
      ASSERT_EQ(Write(ReceiptLine(key, "RV", "IV", 3, 2), "0"), "Y");
    }
  }
  EXPECT_EQ(Stock("IV").Qty, 0);
  ASSERT_EQ(Write(Receipt("RV")), "Y");
  EXPECT_EQ(Stock("IV").Qty, 0) << "three lines stored unposted, none undone";
}

// Receipt lines whose keys differ only in letter case, on a source that
// tells them apart: each line has its own layers, and an issue of more than
// one holds drains one layer of each table and takes the rest from the other
// (a file keys them as one line).
TEST_P(StockPosting, AnIssueDrainsLayersWhoseKeysDifferOnlyInCase) {
  if (GetParam() == Backend::SqliteFile) GTEST_SKIP() << "a file compares its keys without regard to case";
  ASSERT_EQ(Write(Receipt("RI01")), "Y");
  ASSERT_EQ(Write(ReceiptLine("ri01-1", "RI01", "I1", 10, 4)), "Y");
  ASSERT_EQ(Write(ReceiptLine("RI01-1", "RI01", "I1", 10, 6)), "Y");
  ASSERT_EQ(Write(Issue("CK1")), "Y");
  ASSERT_EQ(Write(IssueLine("CK1-1", "CK1", "I1", 15)), "Y");
  EXPECT_EQ(Stock().Qty, 5);
  // Which layer goes first depends on the seconds of their posting; either
  // way one is used up and the other keeps 5 at its own cost.
  auto expectDrained = [](auto layers, double currentCost) -> std::string {
    if (!layers[0].has_value() || !layers[1].has_value()) {
      ADD_FAILURE() << "a line's layer is missing";
      return "";
    }
    const int usedUp = layers[0]->CompCode == "done" ? 0 : 1;
    const auto& used = *layers[usedUp];
    const auto& left = *layers[1 - usedUp];
    EXPECT_EQ(used.CompCode, "done");
    EXPECT_EQ(used.Qty, 10);
    EXPECT_EQ(left.CompCode, kCompany);
    EXPECT_EQ(left.Qty, 5);
    EXPECT_EQ(left.Cost, left.IDKey == "ri01-1" ? 4 : 6) << "each layer keeps its own line's cost";
    EXPECT_EQ(currentCost, left.Cost);
    return left.IDKey;
  };
  const CCurrentStockRec stock = Stock();
  const std::string fifoLeft = expectDrained(
      std::array{StoredLayer<CFIFOCostRec>("ri01-1"), StoredLayer<CFIFOCostRec>("RI01-1")}, stock.FIFOCost);
  const std::string filoLeft = expectDrained(
      std::array{StoredLayer<CFILOCostRec>("ri01-1"), StoredLayer<CFILOCostRec>("RI01-1")}, stock.FILOCost);
  EXPECT_NE(fifoLeft, filoLeft) << "the two methods drain opposite ends";
}

INSTANTIATE_TEST_SUITE_P(Backends, StockPosting,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

}  // namespace
