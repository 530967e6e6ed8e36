// Deletes over the network, on a database file and on ODBC sources: a row
// that is not stored is refused, a voucher's lines are taken out of stock and
// deleted, a document's lines and a master row's dependent rows go by their
// code exactly, an account in use stays, and a database error undoes it all.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "records/BuiltRecords.h"
#include "records/stock/CCurrentStockRec.h"
#include "support/RulesServerFixture.h"

namespace {

using row_test::Backend;

// Delete puts this into each request, so a reply that still carries it shows that the server left
// the reject alone.
const char* kSentReject = "sent by the client";
// An emptied reject as the client reads it: the wire writes " " and "" alike as nothing.
const char* kEmptiedReject = " ";
// "The record does not exist": the reject of a checked delete whose row is not stored.
const char* kRowMissing = "记录不存在";
// "This record is referenced in the system and cannot be deleted": the reject for an account in
// use.
const char* kAccountInUse = "此记录已在系统中引用，不能删除";
// A code that a statement holding it as text would end early.
const std::string kQuotedCode = "Q'1\"";

// One row of any table, given as column texts; every other column is empty or zero.
struct CTestRow {
  const BuiltRecord* table;
  // Copies of a CTestRow share this record, so Set on a copy changes the row it was copied from
  // too. Build a new row with Row or CodedRow where a separate one is needed.
  std::shared_ptr<CMsgHeader> record;

  const RecordLayout& Layout() const { return table->layout(); }
  bool Has(std::string_view column) const { return Layout().FindColumn(column) != nullptr; }
  // Returns the row itself so that calls can be chained. An unknown column fails the test but does
  // not stop it, and the row stays as it was.
  CTestRow& Set(std::string_view column, const std::string& value) {
    const RecordColumn* c = Layout().FindColumn(column);
    EXPECT_NE(c, nullptr) << Layout().Table().name << " has no column " << column;
    if (c != nullptr) record_ops::LoadText(*record, *c, value);
    return *this;
  }
  // The column must exist, as the result of the lookup is dereferenced directly; ask Has first
  // where a table may lack it.
  std::string Text(std::string_view column) const { return record_ops::TextOf(*record, *Layout().FindColumn(column)); }
  // The row's code: its first column.
  std::string CodeColumn() const { return Layout().Columns().front().column->name; }
  void Pack(CMsgPacket& packet) const { record_ops::Pack(*record, Layout(), packet); }
};

// Starts from a new record of the named table and loads the columns in the order given, so a
// column named twice keeps its last value.
CTestRow Row(const char* tableName, const std::vector<std::pair<const char*, std::string>>& columns) {
  const BuiltRecord* table = FindBuiltRecordByName(tableName);
  EXPECT_NE(table, nullptr) << tableName;
  CTestRow row{table, table->make()};
  for (const auto& [name, value] : columns) row.Set(name, value);
  return row;
}

// A row under a code in its first column, of company "001" where the table keeps one.
CTestRow CodedRow(const char* tableName, const std::string& code, const std::string& compCode = "001") {
  CTestRow row = Row(tableName, {});
  row.Set(row.CodeColumn(), code);
  // Where the company code is itself the first column, it already holds code and must not be
  // overwritten with compCode.
  if (row.Has("CompCode") && row.CodeColumn() != "CompCode") row.Set("CompCode", compCode);
  return row;
}

// An empty verifier makes the receipt an unapproved one.
CTestRow Receipt(const std::string& code, const std::string& verifier) {
  return Row("RecordIn", {{"RICode", code}, {"CompCode", "001"}, {"VouchType", "01"}, {"Verifier", verifier}});
}

// Belongs to its receipt through RICode. Quantity and warehouse are fixed, so one posted line
// shows as 10 in StockQty("W1", item).
CTestRow ReceiptLine(const std::string& key, const std::string& code, const std::string& item) {
  return Row("RecordIns", {{"IDKey", key},
                           {"RICode", code},
                           {"WhCode", "W1"},
                           {"InvCode", item},
                           {"Qty", "10"},
                           {"UnitCost", "5"},
                           {"Color", "red"}});
}

// Requests go through the server, while the set-up and the checks reach the database directly
// through m_db, and only inside OnMainThread. The tests are parameterised by backend, so whatever
// is added here has to hold on each of them.
class DeleteChecks : public testnet::RulesServerFixture {
 protected:
  DeleteChecks() : RulesServerFixture("delete-template.mdb") {}

  // Checks what holds for every reply, whether the delete was refused or not: the code D4 and the
  // log time. The outcome in dest and the reject are left to the caller. The default rexmit "1"
  // asks for the checked delete.
  CMsgPacket Delete(const CTestRow& row, const char* rexmit = "1") {
    CMsgPacket request = testnet::Request("D3", row, rexmit);
    request.reject = kSentReject;
    const CMsgPacket reply = Answer(request);
    EXPECT_EQ(reply.msgcode, "D4");
    EXPECT_EQ(reply.logtime, "LT");
    return reply;
  }

  // Stored directly, without the rules.
  void Store(const CTestRow& row) {
    int saved = 0;
    // The lambda writes to a local by reference and the result is read on the next line, so this
    // relies on OnMainThread returning only after the call has run.
    m_server->OnMainThread([&] { saved = m_db.SaveRow(*row.record, row.Layout()); });
    // A fatal assertion leaves only this helper: the calling test goes on after a failed save.
    ASSERT_EQ(saved, 1) << row.Layout().Table().name;
  }

  void StoreAll(const std::vector<CTestRow>& rows) {
    for (const CTestRow& row : rows) Store(row);
  }

  // Looks the row up by its primary key alone, so a caller need fill in only the key columns, as
  // with a SaleOrders row given just its IDKey. Other columns are not compared. The probe is a
  // record of its own, which leaves the caller's row untouched.
  bool IsStored(const CTestRow& row) {
    std::unique_ptr<CMsgHeader> probe = row.table->make();
    CMsgPacket packet;
    row.Pack(packet);
    record_ops::Unpack(*probe, row.Layout(), packet);
    bool found = false;
    m_server->OnMainThread([&] { found = m_db.FindRow(*probe, row.Layout(), RowKey::Primary) != 0; });
    return found;
  }

  // Reads the balance of company "001". Whether a row was found is not looked at, so a missing row
  // cannot be told from one whose quantity equals that of a new record.
  double StockQty(const std::string& whCode, const std::string& item) {
    CCurrentStockRec stock;
    stock.CompCode = "001";
    stock.WhCode = whCode;
    stock.InvCode = item;
    m_server->OnMainThread([&] { m_db.FindByKey(stock); });
    return stock.Qty;
  }

  // Whether the colleague was sent a change of the table since the last look.
  bool ColleagueSawChangeOf(const char* tableCode) {
    // Needs LogInColleague first. Looking also uses up the messages, so a call whose result is
    // ignored serves to discard earlier changes before the step under test.
    for (const CMsgPacket& message : testnet::MessagesBeforeMark(m_colleague)) {
      if (message.msgcode == "TS" && message.msgtype == tableCode) return true;
    }
    return false;
  }
};

// Each case stores only neighbours of the requested row: its lines, the same code under another
// company or type, or a row that refers to it. The refusal has to come before any dependent row is
// deleted, which is why the neighbours are looked up again afterwards.
TEST_P(DeleteChecks, ARowThatIsNotStoredIsRefusedAndNothingIsDeleted) {
  struct Case {
    const char* name;
    std::vector<CTestRow> stored;
    CTestRow request;
  };
  // The company or type counts as part of the key: vendor V1 of "002" does not answer for V1 of
  // "001". In the last case the balance row would make the account one in use, yet the expected
  // reject is kRowMissing, so the row's existence is checked first.
  const Case cases[] = {
      {"receipt whose lines remain", {ReceiptLine("RK9-1", "RK9", "I1")}, Receipt("RK9", "")},
      {"sale order whose lines remain",
       {Row("SaleOrders", {{"IDKey", "SO9-1"}, {"SOCode", "SO9"}})},
       CodedRow("SaleOrder", "SO9")},
      {"vendor of another company", {CodedRow("Vendor", "V1", "002")}, CodedRow("Vendor", "V1")},
      {"item properties without their item", {CodedRow("InventoryProp", "I1")}, CodedRow("Inventory", "I1")},
      {"structure of another company",
       {CodedRow("ProductStructure", "P1", "002"), CodedRow("ProductStructures", "P1")},
       CodedRow("ProductStructure", "P1")},
      {"period of another type",
       {CodedRow("Period", "01").Set("PeriodType", "A")},
       CodedRow("Period", "01").Set("PeriodType", "B")},
      {"account with a balance row", {CodedRow("ACSum", "2020").Set("AccountCode", "A1")}, CodedRow("Account", "A1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreAll(c.stored);
    const CMsgPacket reply = Delete(c.request);
    EXPECT_EQ(reply.dest, "N");
    EXPECT_EQ(reply.reject, kRowMissing);
    for (const CTestRow& row : c.stored) EXPECT_TRUE(IsStored(row)) << row.Layout().Table().name;
  }
}

TEST_P(DeleteChecks, RexmitZeroDeletesTheRowAsSentWithoutACheck) {
  // Written through the rules so that the line is posted to stock; the rows below are stored
  // directly, without them.
  ASSERT_EQ(Write(Receipt("RK1", "")), "Y");
  ASSERT_EQ(Write(ReceiptLine("RK1-1", "RK1", "I1")), "Y");
  const CTestRow transfer = CodedRow("TransVouch", "T1");
  const CTestRow transferLine = Row("TransVouchs", {{"IDKey", "T1-1"}, {"TVCode", "T1"}});
  const CTestRow item = CodedRow("Inventory", "I1");
  const CTestRow property = CodedRow("InventoryProp", "I1");
  StoreAll({transfer, transferLine, item, property});

  // With rexmit "0" just the header row goes. Its lines, the item's properties and the posted
  // stock stay behind, and the reject comes back as sent even for Inventory, whose checked delete
  // empties it.
  for (const CTestRow& header : {Receipt("RK1", ""), transfer, item}) {
    const CMsgPacket reply = Delete(header, "0");
    EXPECT_EQ(reply.dest, "Y");
    EXPECT_EQ(reply.reject, kSentReject);
    EXPECT_FALSE(IsStored(header)) << header.Layout().Table().name;
  }
  EXPECT_TRUE(IsStored(ReceiptLine("RK1-1", "RK1", "I1")));
  EXPECT_EQ(StockQty("W1", "I1"), 10) << "the receipt's lines stay posted";
  EXPECT_TRUE(IsStored(transferLine));
  EXPECT_TRUE(IsStored(property));
  EXPECT_EQ(Delete(CodedRow("Vendor", "none"), "0").dest, "Y") << "a row not stored is not reported";
  // The flag is matched as text: "00" is zero as a number too, but it still gets the check and the
  // refusal.
  EXPECT_EQ(Delete(CodedRow("Vendor", "none"), "00").reject, kRowMissing) << "any other rexmit checks";
}

// Each receipt has one line of 10. RK1 and the approved QTRK1 post it, the unapproved QTRK2 does
// not. The delete must take off just what was posted, so all three end at 0; taking 10 off for
// QTRK2 would leave -10.
TEST_P(DeleteChecks, AReceiptDeleteTakesItsLinesOutOfStockByTheApprovalStoredWithIt) {
  // Unapproved "QTRK" receipts are held out of the balances.
  Store(Row("GlobalConfig", {{"mainid", "CurrentStock"}, {"subid", "Change"}, {"CompCode", "001"}, {"content", "E"}}));
  LogInColleague("u04");
  struct Case {
    const char* code;
    const char* verifier;
    double postedQty;
  };
  const Case cases[] = {{"RK1", "", 10}, {"QTRK1", "AB", 10}, {"QTRK2", "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // An item of its own for each receipt keeps the balances of the cases apart.
    const std::string item = std::string("I-") + c.code;
    const CTestRow line = ReceiptLine(std::string(c.code) + "-1", c.code, item);
    ASSERT_EQ(Write(Receipt(c.code, c.verifier)), "Y");
    ASSERT_EQ(Write(line), "Y");
    ASSERT_EQ(StockQty("W1", item), c.postedQty);
    // Writing the line also made a cost row under the line's IDKey, even for the receipt held out
    // of the balances. It is asserted here so that its absence after the delete means something.
    const CTestRow layer = Row("FIFOCost", {{"IDKey", line.Text("IDKey")}});
    ASSERT_TRUE(IsStored(layer));
    // Discards the changes sent by the two writes, so that the look after the delete sees only the
    // delete's own.
    ColleagueSawChangeOf("04");

    // The client's header names the code only: the approval is the stored one.
    const CMsgPacket reply = Delete(Row("RecordIn", {{"RICode", c.code}}));
    EXPECT_EQ(reply.dest, "Y");
    EXPECT_EQ(reply.reject, kSentReject);
    EXPECT_FALSE(IsStored(Receipt(c.code, "")));
    EXPECT_FALSE(IsStored(line));
    EXPECT_FALSE(IsStored(layer));
    EXPECT_FALSE(IsStored(Row("RecordList", {{"IDKey", line.Text("IDKey")}})));
    EXPECT_EQ(StockQty("W1", item), 0);
    // Nothing is claimed about messages for QTRK2, whose balance the delete does not lower.
    if (c.postedQty != 0) {
      EXPECT_TRUE(ColleagueSawChangeOf("04")) << "the lowered stock reaches the company's clients";
    }
  }
}

TEST_P(DeleteChecks, ASalesOrderDeleteLowersItsOpenOrderRow) {
  LogInColleague("u04");
  // Open orders are kept as a CurrentStock row whose warehouse code is "SaleOrder", so StockQty
  // can read them like any other balance.
  StoreAll(
      {CodedRow("CurrentStock", "001").Set("WhCode", "SaleOrder").Set("InvCode", "I1").Set("Qty", "10"),
       CodedRow("SaleOrder", "SO1"),
       Row("SaleOrders", {{"IDKey", "SO1-1"}, {"SOCode", "SO1"}, {"InvCode", "I1"}, {"Qty", "10"}, {"DispQty", "4"}})});
  // Discards earlier messages, so the last check can only be met by a change the delete sent.
  ColleagueSawChangeOf("04");
  const CMsgPacket reply = Delete(CodedRow("SaleOrder", "SO1"));
  EXPECT_EQ(reply.dest, "Y");
  EXPECT_EQ(reply.reject, kSentReject);
  EXPECT_FALSE(IsStored(Row("SaleOrders", {{"IDKey", "SO1-1"}})));
  // 10 ordered less 4 dispatched leaves 6 open, and 10 - 6 = 4. Taking off the whole ordered
  // quantity would give 0.
  EXPECT_EQ(StockQty("SaleOrder", "I1"), 4) << "the open quantity, ordered less dispatched, comes off";
  EXPECT_TRUE(ColleagueSawChangeOf("04"));
}

TEST_P(DeleteChecks, DependentRowsGoByTheRowsCodeAndCompanyExactly) {
  struct Case {
    const char* header;
    // Tables whose rows go with the header. AccountLink names itself: there the dependent rows are
    // in the header's own table.
    std::vector<const char*> dependents;
    // True where a successful delete returns the reject emptied, false where it comes back as
    // sent.
    bool emptiesReject;
    // True where a dependent row with the same code but company "002" must stay. Where it is
    // false, the test makes no claim about other companies.
    bool sameCompanyOnly;
  };
  const Case cases[] = {
      {"TransVouch", {"TransVouchs"}, false, false},
      {"CheckVouch", {"CheckVouchs"}, false, false},
      {"AssemVouch", {"AssemVouchs"}, false, false},
      {"SaleForecast", {"SaleForecasts"}, false, false},
      {"ExportDeclare", {"ExportDeclares"}, false, false},
      {"SaleDistribution", {"SaleDistributions"}, false, false},
      {"ManuIMR", {"ManuIMRs"}, false, false},
      {"ManuCall", {"ManuCalls"}, false, false},
      {"ManuReport", {"ManuReports"}, false, false},
      {"RebatePur", {"RebatePurs"}, false, false},
      {"RebateSale", {"RebateSales"}, false, false},
      {"MovingFee", {"MovingFees"}, false, false},
      {"ManuPlan", {"ManuPlans"}, false, false},
      {"OverStockVouch", {"OverStockVouchs"}, false, false},
      {"ProductStructure", {"ProductStructures"}, true, true},
      {"PurPlan", {"PurPlans"}, false, false},
      {"PurQuote", {"PurQuotes"}, false, false},
      {"ManuRMR", {"ManuRMRs"}, false, false},
      {"SalePlan", {"SalePlans"}, false, false},
      {"PriceChange", {"PriceChanges"}, false, false},
      {"SaleQuote", {"SaleQuotes"}, false, false},
      {"CRMSaleOpp", {"CRMSaleOpps", "CRMSaleOppt"}, false, false},
      {"CRMServiceOpp", {"CRMServiceOpps", "CRMServiceOppt"}, false, false},
      {"CRMFeedback", {"CRMFeedbacks", "CRMFeedbackt"}, false, false},
      {"CRMContact", {"CRMContacts"}, false, false},
      {"CRMSaleHistory", {"CRMSaleHistorys"}, false, false},
      {"Material", {"Materials"}, false, false},
      {"WTMaterial", {"WTMaterials"}, false, false},
      {"ManuTotal", {"ManuTotals"}, false, false},
      {"ACVoucher", {"ACVouchers"}, false, false},
      {"ShippingInfo", {"ShippingInfos"}, false, false},
      {"Inventory", {"InventoryProp"}, true, true},
      {"AccountLink", {"AccountLink"}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    // The quotes in the code show that it is matched as a value: a statement broken by them would
    // delete nothing, or the wrong rows.
    const CTestRow header = CodedRow(c.header, kQuotedCode);
    std::vector<CTestRow> going{header};
    std::vector<CTestRow> staying;
    int n = 0;
    for (const char* table : c.dependents) {
      // Links the row to the header through the column that holds the header's code, then gives it
      // a key of its own so that the rows do not replace one another. For CRMSaleOpp the keys run
      // CRMSaleOpps1, CRMSaleOpps2, CRMSaleOppt3, CRMSaleOppt4.
      auto dependent = [&](const std::string& code, const char* compCode) {
        CTestRow row = CodedRow(table, "", compCode).Set(header.CodeColumn(), code);
        const std::string key = std::string(table) + std::to_string(++n);
        if (row.Has("IDKey")) row.Set("IDKey", key);
        if (row.Has("PSCode")) row.Set("PSCode", key);
        return row;
      };
      going.push_back(dependent(kQuotedCode, "001"));
      // One character longer than the header's code, so a match by prefix would wrongly take this
      // row.
      staying.push_back(dependent(kQuotedCode + "x", "001"));
      if (c.sameCompanyOnly) staying.push_back(dependent(kQuotedCode, "002"));
    }
    StoreAll(going);
    StoreAll(staying);
    const CMsgPacket reply = Delete(header);
    EXPECT_EQ(reply.dest, "Y");
    EXPECT_EQ(reply.reject, c.emptiesReject ? kEmptiedReject : kSentReject);
    for (const CTestRow& row : going) EXPECT_FALSE(IsStored(row)) << row.Layout().Table().name;
    for (const CTestRow& row : staying) EXPECT_TRUE(IsStored(row)) << row.Layout().Table().name;
  }
}

// The reject of a successful delete depends on the table: Vendor, Customer, Company and ACBank
// return it emptied, the other four as it was sent.
TEST_P(DeleteChecks, AStoredMasterRowIsDeletedWithTheRejectItsClientsExpect) {
  struct Case {
    CTestRow row;
    bool emptiesReject;
  };
  const Case cases[] = {
      {CodedRow("Vendor", "V1"), true},     {CodedRow("Customer", "C1"), true},
      {CodedRow("Company", "003"), true},   {CodedRow("ACBank", "B1"), true},
      {CodedRow("Expense", "E1"), false},   {CodedRow("Period", "01").Set("PeriodType", "A"), false},
      {CodedRow("PurMoney", "PM1"), false}, {CodedRow("ManuStore", "MS1"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row.Layout().Table().name);
    Store(c.row);
    const CMsgPacket reply = Delete(c.row);
    EXPECT_EQ(reply.dest, "Y");
    EXPECT_EQ(reply.reject, c.emptiesReject ? kEmptiedReject : kSentReject);
    EXPECT_FALSE(IsStored(c.row));
  }
}

TEST_P(DeleteChecks, AnAccountInUseByItsCompanyStays) {
  // One voucher of the account's company and one of another. The voucher lines below set no
  // company, so it is the voucher they name that decides whose use they are.
  StoreAll({CodedRow("ACVoucher", "V-own"), CodedRow("ACVoucher", "V-other", "002")});
  // No amount is set: the mere presence of a balance row counts as use, even at zero.
  auto balance = [](const char* account, const char* compCode) {
    return CodedRow("ACSum", "2019", compCode).Set("AccountCode", account);
  };
  auto voucherLine = [](const char* key, const char* voucher, const char* account, const char* contra) {
    return Row("ACVouchers",
               {{"IDKey", key}, {"ACVCode", voucher}, {"AccountCode", account}, {"AccountContra", contra}});
  };
  struct Case {
    const char* name;
    const char* account;
    std::vector<CTestRow> uses;
    bool inUse;
  };
  // Use means a balance row, or a voucher line's AccountCode, that holds the code exactly within
  // the same company. So A701 does not keep A7, and an account named only as contra may go. The
  // last two cases repeat the exact match with a quote in the code: A'9 has a balance of its own,
  // A'10 just a longer neighbour's.
  const Case cases[] = {
      {"a zero balance of an earlier year", "A1", {balance("A1", "001")}, true},
      {"a balance of another company", "A2", {balance("A2", "002")}, false},
      {"a line of the company's voucher", "A3", {voucherLine("L3", "V-own", "A3", "")}, true},
      {"a line of another company's voucher", "A4", {voucherLine("L4", "V-other", "A4", "")}, false},
      {"a line without its voucher", "A5", {voucherLine("L5", "V-none", "A5", "")}, false},
      {"a contra account only", "A6", {voucherLine("L6", "V-own", "Z", "A6")}, false},
      {"its sub-account in use", "A7", {balance("A701", "001")}, false},
      {"in use, its sub-account stored", "A8", {balance("A8", "001"), CodedRow("Account", "A801")}, true},
      {"a quote in its code", "A'9", {balance("A'9", "001"), balance("A'9x", "001")}, true},
      {"no quote-led neighbour uses it", "A'10", {balance("A'10x", "001")}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CTestRow account = CodedRow("Account", c.account);
    Store(account);
    StoreAll(c.uses);
    const CMsgPacket reply = Delete(account);
    EXPECT_EQ(reply.dest, c.inUse ? "N" : "Y");
    EXPECT_EQ(reply.reject, c.inUse ? kAccountInUse : kEmptiedReject);
    EXPECT_EQ(IsStored(account), c.inUse);
  }
  // Stored by the A8 case and still there, as is A8 itself, which was refused.
  const CTestRow subAccount = CodedRow("Account", "A801");
  EXPECT_EQ(Delete(subAccount).dest, "Y") << "an account in use keeps no sub-account from going";
}

// Unlike the deletes that refuse a missing row, these answer "Y" without the item being stored and
// still remove the rows that hang on it.
TEST_P(DeleteChecks, OfficeItemsAndMeetingsTakeTheirRowsStoredOrNot) {
  for (bool stored : {true, false}) {
    SCOPED_TRACE(stored ? "stored" : "not stored");
    // The second pass uses other codes, because the first leaves its "x" neighbours in the tables.
    const std::string code = stored ? kQuotedCode : "E2";
    const std::string docCode = stored ? "D1" : "D2";
    const CTestRow item = CodedRow("OAEverything", code).Set("DocCode", docCode).Set("DocFlag", "0");
    // Three of the rows hang on the item's code, the fourth on its document code. Building them
    // anew on each call lets the same rows be stored first and looked up later.
    auto rows = [](const std::string& everyCode, const std::string& document) {
      return std::vector<CTestRow>{Row("OAEverythings", {{"IDKey", everyCode + "-1"}, {"EveryCode", everyCode}}),
                                   Row("OAActionOpinion", {{"EveryCode", everyCode}, {"ReaderID", "r1"}}),
                                   Row("OAEverythingReader", {{"EveryCode", everyCode}, {"ReaderID", "r1"}}),
                                   Row("Document", {{"DocCode", document}})};
    };
    if (stored) Store(item);
    StoreAll(rows(code, docCode));
    StoreAll(rows(code + "x", docCode + "x"));
    const CMsgPacket reply = Delete(item);
    EXPECT_EQ(reply.dest, "Y");
    EXPECT_EQ(reply.reject, kSentReject);
    for (const CTestRow& row : rows(code, docCode)) EXPECT_FALSE(IsStored(row)) << row.Layout().Table().name;
    for (const CTestRow& row : rows(code + "x", docCode + "x")) EXPECT_TRUE(IsStored(row)) << row.Layout().Table().name;
  }

  // A delete by an empty document code taken literally would match this row. The item E3 is not
  // stored, and each blank spelling has to leave the document alone.
  const CTestRow unnamedDocument = Row("Document", {{"DocCode", ""}, {"DocName", "kept"}});
  Store(unnamedDocument);
  for (const char* blank : {"", " ", "  "}) {
    EXPECT_EQ(Delete(CodedRow("OAEverything", "E3").Set("DocCode", blank)).dest, "Y");
    EXPECT_TRUE(IsStored(unnamedDocument)) << "a blank document code names no document: '" << blank << "'";
  }

  // The meeting itself is never stored, yet its OAMeetings rows go by its code, again only on an
  // exact match.
  const CTestRow minutes = Row("OAMeetings", {{"IDKey", "M1"}, {"MeetingCode", kQuotedCode}});
  const CTestRow otherMinutes = Row("OAMeetings", {{"IDKey", "M2"}, {"MeetingCode", kQuotedCode + "x"}});
  StoreAll({minutes, otherMinutes});
  const CMsgPacket reply = Delete(CodedRow("OAMeeting", kQuotedCode));
  EXPECT_EQ(reply.dest, "Y");
  EXPECT_EQ(reply.reject, kSentReject);
  EXPECT_FALSE(IsStored(minutes));
  EXPECT_TRUE(IsStored(otherMinutes));
}

TEST_P(DeleteChecks, ADatabaseErrorAnswersNAndUndoesWhatTheCheckDeleted) {
  const CTestRow opportunity = CodedRow("CRMSaleOpp", "O1");
  const CTestRow line = Row("CRMSaleOpps", {{"IDKey", "O1-1"}, {"OppCode", "O1"}});
  StoreAll({opportunity, line});
  // The check deletes the lines first, then fails on the log's missing table.
  m_server->OnMainThread([&] { m_db.Execute(std::string("drop table CRMSaleOppt")); });
  EXPECT_EQ(Delete(opportunity).dest, "N");
  EXPECT_TRUE(IsStored(opportunity));
  // The line was already deleted when the error came, so finding it here shows that the whole
  // delete was rolled back, not just stopped.
  EXPECT_TRUE(IsStored(line));

  const CTestRow account = CodedRow("Account", "A1");
  Store(account);
  // Dropped only after the account is stored, so the failure comes from the check for its use and
  // not from the set-up.
  m_server->OnMainThread([&] { m_db.Execute(std::string("drop table ACSum")); });
  EXPECT_EQ(Delete(account).dest, "N") << "an account whose use cannot be read stays";
  EXPECT_TRUE(IsStored(account));
}

// Runs every test above once per backend; BackendName supplies the suffix that tells the runs
// apart in the test names.
INSTANTIATE_TEST_SUITE_P(Backends, DeleteChecks,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

}  // namespace
