// Money posting over the network: cash and bank balances, receivables and
// payables with the partners' balances and the customers' points, and the
// rewrite of documents and master rows, on a database file and on ODBC
// sources alike.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/RulesServerFixture.h"
#include "business/money/CustomerPoints.h"
#include "records/BuiltRecords.h"
#include "records/account/CACBankKeepingRec.h"
#include "records/account/CACBankKeepingsRec.h"
#include "records/account/CACBankMoneyRec.h"
#include "records/account/CACCheckRec.h"
#include "records/account/CACLocalKeepingRec.h"
#include "records/account/CACLocalKeepingsRec.h"
#include "records/account/CACLocalMoneyRec.h"
#include "records/base/CCustomerRec.h"
#include "records/base/CVendorRec.h"
#include "records/crm/CCRMSaleOppRec.h"
#include "records/crm/CCRMSaleOppsRec.h"
#include "records/crm/CCRMSaleOpptRec.h"
#include "records/purchase/CPurBillRec.h"
#include "records/purchase/CPurBillsRec.h"
#include "records/purchase/CPurMoneyRec.h"
#include "records/purchase/CPurMoneysRec.h"
#include "records/purchase/CPurPayableRec.h"
#include "records/purchase/CPurPayablesRec.h"
#include "records/purchase/CQualityCheckRec.h"
#include "records/purchase/CQualityChecksRec.h"
#include "records/sales/CSaleBillRec.h"
#include "records/sales/CSaleBillsRec.h"
#include "records/sales/CSaleMoneyRec.h"
#include "records/sales/CSaleMoneysRec.h"
#include "records/sales/CSalePostRec.h"
#include "records/sales/CSalePostsRec.h"
#include "records/sales/CSaleReceivableRec.h"
#include "records/sales/CSaleReceivablesRec.h"
#include "records/stock/CTransVouchRec.h"
#include "records/stock/CTransVouchsRec.h"
#include "records/system/CGlobalConfigRec.h"

namespace {

using row_test::Backend;

// The partner code P1 stands for a customer and a vendor alike, so the receivable and the payable
// tests can share one partner.
const char* kCompany = "001";
const char* kPartner = "P1";

// Fills only the code column, picked by the member pointer, and the company; everything else keeps
// its default. The result serves both as a header to write and as a key to look the stored header
// up, so a test that needs a partner on the voucher sets CusCode or VenCode itself.
template <class Header>
Header Voucher(std::string Header::*code, const std::string& value) {
  Header header;
  header.*code = value;
  header.CompCode = kCompany;
  return header;
}

// IDKey identifies the line and the code column ties it to its voucher. The tests also pass an
// empty voucher code when the line is just a key for Stored, which finds the row by IDKey alone:
// SP1-1 is found that way although it is stored under SP1.
template <class Line>
Line VoucherLine(const std::string& key, std::string Line::*code, const std::string& voucher) {
  Line line;
  line.IDKey = key;
  line.*code = voucher;
  return line;
}

class MoneyPosting : public testnet::RulesServerFixture {
 protected:
  MoneyPosting() : RulesServerFixture("money-template.mdb") {}

  // A skip in the base SetUp returns from that function only, so it has to be checked here before
  // anything is seeded.
  void SetUp() override {
    RulesServerFixture::SetUp();
    if (IsSkipped()) return;
    SeedPartner(kPartner, kCompany);
  }

  // A customer and a vendor of that code and company, owing nothing.
  void SeedPartner(const std::string& code, const std::string& company) {
    CCustomerRec customer;
    customer.CusCode = code;
    customer.CompCode = company;
    Seed(customer);
    CVendorRec vendor;
    vendor.VenCode = code;
    vendor.CompCode = company;
    Seed(vendor);
  }

  // Both settings are text that EarnPoints parses: content is the amount that makes a unit, tt the
  // points for each unit. With "1,000" and "3" an amount of 2500 gives 6 points and leaves 500.
  // The setting must be stored before the lines whose points a test checks, because points are
  // counted when a line is posted.
  void SetPointsPerUnit(const std::string& unit, const std::string& points) {
    CGlobalConfigRec setting;
    setting.mainid = "Customer";
    setting.subid = "earn";
    setting.CompCode = "001";
    setting.content = unit;
    setting.tt = points;
    Seed(setting);
  }

  // Reads the row anew on each call, so every expectation sees the latest write. The result is
  // dereferenced unchecked, which relies on the partner seeded in SetUp.
  CCustomerRec Customer() {
    CCustomerRec key;
    key.CusCode = kPartner;
    key.CompCode = kCompany;
    return *Stored(key);
  }

  // Like Customer, it needs the vendor row from SetUp to exist.
  double VendorOwed() {
    CVendorRec key;
    key.VenCode = kPartner;
    key.CompCode = kCompany;
    return Stored(key)->APMoney;
  }

  // A receivable that is not stored comes back as a new row, so a zero read through this helper
  // does not prove that the row exists. Tests that care about existence ask Stored instead.
  CSaleReceivableRec Receivable(const std::string& code) {
    return StoredOrNew(Voucher(&CSaleReceivableRec::SRCode, code));
  }

  CPurPayableRec Payable(const std::string& code) { return StoredOrNew(Voucher(&CPurPayableRec::PPCode, code)); }

  // The balance row is keyed by bank, company, currency and account. The currency is fixed to "-"
  // because lines of any currency in these tests are expected to land in that one row.
  double BankBalance(const std::string& account) {
    CACBankMoneyRec key;
    key.BankCode = "B1";
    key.CompCode = kCompany;
    key.ExchName = "-";
    key.BankAccount = account;
    return StoredOrNew(key).Money;
  }

  // The cash counterpart of BankBalance, without an account in the key. It reads zero as long as
  // nothing has been posted to L1.
  double CashBalance() {
    CACLocalMoneyRec key;
    key.LocalCode = "L1";
    key.CompCode = kCompany;
    key.ExchName = "-";
    return StoredOrNew(key).Money;
  }

  // The header goes first and the line second, since writing a header takes back the lines stored
  // under its code. Callers therefore pass a fresh code for each new receipt. An ASSERT that fails
  // in here ends only this helper, not the test that called it.
  void WriteSaleMoney(const std::string& code, const std::string& receivable, double amount) {
    CSaleMoneyRec header = Voucher(&CSaleMoneyRec::SMCode, code);
    header.CusCode = kPartner;
    ASSERT_EQ(Write(header), "Y");
    CSaleMoneysRec line = VoucherLine(code + "-1", &CSaleMoneysRec::SMCode, code);
    line.SRCode = receivable;
    line.NatMoney = amount;
    ASSERT_EQ(Write(line), "Y");
  }
};

// The same amounts go to a bank journal that is stored and to a cash journal, LK0, that is not.
// That separates the effect of the line from the effect of its header.
TEST_P(MoneyPosting, CashAndBankBalancesOfOneAccountOverDebitsAndCredits) {
  ASSERT_EQ(Write(Voucher(&CACBankKeepingRec::ABKCode, "BK1")), "Y");
  struct Entry {
    double dr;
    double cr;
    const char* currency;
  };
  // Debit less credit gives 100, -30 and 10, together 80. All the amounts are exact in binary, so
  // the balances can be compared with EXPECT_EQ.
  const Entry entries[] = {{100, 0, "-"}, {0, 30, "USD"}, {12.5, 2.5, ""}};
  int n = 0;
  for (const Entry& e : entries) {
    // The counter advances here and is reused for the cash line below, so both journals get
    // distinct line keys 1 to 3. A repeated key would correct the earlier line instead of adding
    // another.
    CACBankKeepingsRec line = VoucherLine("BK1-" + std::to_string(++n), &CACBankKeepingsRec::ABKCode, "BK1");
    line.BankCode = "B1";
    line.BankAccount = "A1";
    line.ExchName = e.currency;
    line.Dr = e.dr;
    line.Cr = e.cr;
    ASSERT_EQ(Write(line), "Y");
    CACLocalKeepingsRec cash = VoucherLine("LK0-" + std::to_string(n), &CACLocalKeepingsRec::ALKCode, "LK0");
    cash.LocalCode = "L1";
    cash.ExchName = e.currency;
    cash.Dr = e.dr;
    cash.Cr = e.cr;
    ASSERT_EQ(Write(cash), "Y");
  }
  EXPECT_EQ(BankBalance("A1"), 80) << "every currency moves the \"-\" row";
  EXPECT_EQ(CashBalance(), 0) << "a line of a journal not stored moves nothing";
  // With the header LK1 stored first, the same kind of cash line now counts: 50 less 20 leaves 30.
  ASSERT_EQ(Write(Voucher(&CACLocalKeepingRec::ALKCode, "LK1")), "Y");
  // ExchName stays at its default here, and the amount is still expected in the "-" row.
  CACLocalKeepingsRec cash = VoucherLine("LK1-9", &CACLocalKeepingsRec::ALKCode, "LK1");
  cash.LocalCode = "L1";
  cash.Dr = 50;
  cash.Cr = 20;
  ASSERT_EQ(Write(cash), "Y");
  EXPECT_EQ(CashBalance(), 30);

  // Written again, the journals take their lines back out.
  ASSERT_EQ(Write(Voucher(&CACBankKeepingRec::ABKCode, "BK1")), "Y");
  ASSERT_EQ(Write(Voucher(&CACLocalKeepingRec::ALKCode, "LK1")), "Y");
  EXPECT_EQ(BankBalance("A1"), 0);
  EXPECT_EQ(CashBalance(), 0);
  // Beyond the balance, the line itself must be gone from its table.
  EXPECT_EQ(Stored(VoucherLine("LK1-9", &CACLocalKeepingsRec::ALKCode, "")), std::nullopt);
}

// Follows one partner through owing, invoicing, paying and the undo of each. The steps build on
// one another, so the figures expected later depend on every write before them.
TEST_P(MoneyPosting, AReceivableItsMoneyAndAPayableOnOnePartnerWithPoints) {
  SetPointsPerUnit("100", "1");
  CSaleReceivableRec receivable = Voucher(&CSaleReceivableRec::SRCode, "SR001");
  receivable.CusCode = kPartner;
  // The total of 260 less the discount of 10 makes 250 the amount that settles this receivable.
  receivable.SRTotal = 260;
  receivable.SRDiscount = 10;
  ASSERT_EQ(Write(receivable), "Y");
  // The line moves the customer's balance, not the header: the balance becomes 250, the line's
  // OrigSum, and not the header's 260. The 250 also counts toward points, two units of 100 with 50
  // left over.
  CSaleReceivablesRec owed = VoucherLine("SR001-1", &CSaleReceivablesRec::SRCode, "SR001");
  owed.OrigSum = 250;
  ASSERT_EQ(Write(owed), "Y");
  EXPECT_EQ(Customer().ARMoney, 250);
  EXPECT_EQ(Customer().LRMoney, 50) << "sales of 250 leave 50 toward the next point";
  EXPECT_EQ(Customer().LastMoney, 2);

  ASSERT_EQ(Write(Voucher(&CSaleBillRec::SBCode, "SB1")), "Y");
  CSaleBillsRec billed = VoucherLine("SB1-1", &CSaleBillsRec::SBCode, "SB1");
  // On a sales invoice line, Batch2 carries the code of the receivable being invoiced. The amount
  // goes to SRBill, apart from SRSum, which counts the money received.
  billed.Batch2 = "SR001";
  billed.NatMoney = 250;
  ASSERT_EQ(Write(billed), "Y");
  EXPECT_EQ(Receivable("SR001").SRBill, 250);

  // The receipt works on two rows: it raises SRSum of the receivable to 250 and lowers what the
  // customer owes from 250 to 0.
  WriteSaleMoney("SM1", "SR001", 250);
  EXPECT_EQ(Receivable("SR001").SRSum, 250);
  EXPECT_EQ(Receivable("SR001").Status, 5) << "settled exactly";
  EXPECT_EQ(Customer().ARMoney, 0);

  CPurPayableRec payable = Voucher(&CPurPayableRec::PPCode, "PP001");
  payable.VenCode = kPartner;
  payable.PPTotal = 80;
  ASSERT_EQ(Write(payable), "Y");
  CPurPayablesRec due = VoucherLine("PP001-1", &CPurPayablesRec::PPCode, "PP001");
  due.OrigSum = 80;
  ASSERT_EQ(Write(due), "Y");
  // Paying 30 of the 80 lowers the vendor's balance to 50 and raises PPSum to 30. The payable is
  // only partly paid, so its state must not become 5.
  CPurMoneyRec paid = Voucher(&CPurMoneyRec::PMCode, "PM1");
  paid.VenCode = kPartner;
  ASSERT_EQ(Write(paid), "Y");
  CPurMoneysRec paidLine = VoucherLine("PM1-1", &CPurMoneysRec::PMCode, "PM1");
  paidLine.PPCode = "PP001";
  paidLine.NatMoney = 30;
  ASSERT_EQ(Write(paidLine), "Y");
  EXPECT_EQ(VendorOwed(), 50);
  EXPECT_EQ(Payable("PP001").PPSum, 30);
  EXPECT_NE(Payable("PP001").Status, 5);

  // Written again, each voucher takes its lines back out of every balance.
  ASSERT_EQ(Write(*Stored(Voucher(&CSaleMoneyRec::SMCode, "SM1"))), "Y");
  // The receipt's header was read back whole and written unchanged, so it keeps its customer.
  // Taking its line out returns the 250 to the customer's balance, which the receivable's own
  // rewrite then removes.
  EXPECT_EQ(Receivable("SR001").SRSum, 0);
  EXPECT_EQ(Receivable("SR001").Status, 5) << "the undo leaves the state";
  EXPECT_EQ(Customer().ARMoney, 250);
  ASSERT_EQ(Write(Voucher(&CSaleBillRec::SBCode, "SB1")), "Y");
  EXPECT_EQ(Receivable("SR001").SRBill, 0);
  // Undoing the receivable line takes 250 from the 50 left toward the next point, giving -200.
  // That is two whole units below zero, so two points go back and nothing remains.
  ASSERT_EQ(Write(receivable), "Y");
  EXPECT_EQ(Customer().ARMoney, 0);
  EXPECT_EQ(Customer().LRMoney, 0) << "minus 200 gives two points back";
  EXPECT_EQ(Customer().LastMoney, 0);
  // The payment is undone first, which raises the vendor's balance from 50 to 80, and the payable
  // then takes its 80 out.
  ASSERT_EQ(Write(paid), "Y");
  ASSERT_EQ(Write(payable), "Y");
  EXPECT_EQ(VendorOwed(), 0);
  EXPECT_EQ(Payable("PP001").PPSum, 0);
}

// A voucher written again under another customer, vendor or company takes
// its lines back out of the partner row that they were posted into, named by
// the header as stored, not by the one being written.
TEST_P(MoneyPosting, AVoucherRewrittenUnderAnotherPartnerOrCompanyUndoesItsStoredPartner) {
  // Partner rows are told apart by code and company together. P2 in the same company and P1 in
  // company 002 each differ from the original partner in one part of that key.
  SeedPartner("P2", kCompany);
  SeedPartner(kPartner, "002");
  // Reads the balance for either side: ARMoney of a customer or APMoney of a vendor. The partner
  // asked for must have been seeded, since the stored row is dereferenced unchecked.
  auto owedBy = [this](bool customer, const std::string& partner, const std::string& company) {
    if (customer) {
      CCustomerRec key;
      key.CusCode = partner;
      key.CompCode = company;
      return Stored(key)->ARMoney;
    }
    CVendorRec key;
    key.VenCode = partner;
    key.CompCode = company;
    return Stored(key)->APMoney;
  };
  // The partner and company are those of the second write; the first one always uses P1 in company
  // 001. Each case has its own voucher code and ends with P1 owing nothing, so the cases do not
  // disturb one another.
  struct Case {
    const char* code;
    bool receivable;  // else a payable
    const char* partner;
    const char* company;
  };
  const Case cases[] = {
      {"SR101", true, "P2", kCompany},
      {"SR102", true, kPartner, "002"},
      {"PP101", false, "P2", kCompany},
      {"PP102", false, kPartner, "002"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Called twice per case, first to store the voucher and then to rewrite it under the other
    // partner or company. It overrides the company that Voucher fills in, and the cases that
    // change it show that the stored header is found even when CompCode differs.
    auto writeVoucher = [&](const std::string& partner, const std::string& company) {
      if (c.receivable) {
        CSaleReceivableRec header = Voucher(&CSaleReceivableRec::SRCode, c.code);
        header.CusCode = partner;
        header.CompCode = company;
        return Write(header);
      }
      CPurPayableRec header = Voucher(&CPurPayableRec::PPCode, c.code);
      header.VenCode = partner;
      header.CompCode = company;
      return Write(header);
    };
    ASSERT_EQ(writeVoucher(kPartner, kCompany), "Y");
    if (c.receivable) {
      CSaleReceivablesRec line = VoucherLine(std::string(c.code) + "-1", &CSaleReceivablesRec::SRCode, c.code);
      line.OrigSum = 70;
      ASSERT_EQ(Write(line), "Y");
    } else {
      CPurPayablesRec line = VoucherLine(std::string(c.code) + "-1", &CPurPayablesRec::PPCode, c.code);
      line.OrigSum = 70;
      ASSERT_EQ(Write(line), "Y");
    }
    // Establishes that the 70 really reached the first partner. Without this, the zeros expected
    // after the rewrite would also hold if nothing had ever been posted.
    ASSERT_EQ(owedBy(c.receivable, kPartner, kCompany), 70);

    ASSERT_EQ(writeVoucher(c.partner, c.company), "Y");
    EXPECT_EQ(owedBy(c.receivable, kPartner, kCompany), 0) << "the stored header's partner gives the line back";
    EXPECT_EQ(owedBy(c.receivable, c.partner, c.company), 0) << "the new header's partner is not touched";
  }
}

// Covers lines that name a document that is empty, too short or unknown, and lines that arrive
// without a header of their own.
TEST_P(MoneyPosting, MoneyLinesAndTheDocumentsTheyName) {
  struct Case {
    const char* name;
    const char* receivable;
    bool created;  // a settled receivable with zero amounts comes into being
  };
  const Case cases[] = {{"empty code", "", false}, {"two bytes", "SR", false}, {"unknown", "SR404", true}};
  double arMoney = 0;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case writes a new receipt of 10 and none is undone, so the customer's balance runs -10,
    // -20, -30.
    WriteSaleMoney("SM" + std::to_string(++n), c.receivable, 10);
    arMoney -= 10;
    EXPECT_EQ(Customer().ARMoney, arMoney) << "the customer's balance moves in every case";
    EXPECT_EQ(Stored(Voucher(&CSaleReceivableRec::SRCode, c.receivable)).has_value(), c.created);
  }
  // The receivable that the unknown code brings into being is already settled, and the 10 received
  // is not added to its SRSum.
  EXPECT_EQ(Receivable("SR404").Status, 5);
  EXPECT_EQ(Receivable("SR404").SRSum, 0);

  // A purchase invoice line posts without its header; a sales invoice line does not.
  ASSERT_EQ(Write(Voucher(&CPurPayableRec::PPCode, "PP001")), "Y");
  // PB1 has no header, yet its line posts. On a purchase invoice line, Color carries the code of
  // the payable.
  CPurBillsRec purchaseLine = VoucherLine("PB1-1", &CPurBillsRec::PBCode, "PB1");
  purchaseLine.Color = "PP001";
  purchaseLine.NatMoney = 40;
  ASSERT_EQ(Write(purchaseLine), "Y");
  EXPECT_EQ(Payable("PP001").PPBill, 40);
  ASSERT_EQ(Write(Voucher(&CSaleReceivableRec::SRCode, "SR001")), "Y");
  // SB9 has no header either, and here the write is accepted while SRBill stays 0. The receivable
  // is stored beforehand, so the missing invoice header is the only thing that can hold the amount
  // back.
  CSaleBillsRec saleLine = VoucherLine("SB9-1", &CSaleBillsRec::SBCode, "SB9");
  saleLine.Batch2 = "SR001";
  saleLine.NatMoney = 40;
  ASSERT_EQ(Write(saleLine), "Y");
  EXPECT_EQ(Receivable("SR001").SRBill, 0);
}

// For these vouchers the fields of the incoming header decide whether lines are undone, unlike the
// partner of a receivable, which is read from the stored header.
TEST_P(MoneyPosting, PointOfSaleAndPurchaseInvoiceRewritesReadTheHeaderBeingWritten) {
  SetPointsPerUnit("1,00", "1");  // a thousands separator is dropped: 100 per point
  CSalePostRec sale = Voucher(&CSalePostRec::SPCode, "SP1");
  sale.CusCode = kPartner;
  ASSERT_EQ(Write(sale), "Y");
  CSalePostsRec line = VoucherLine("SP1-1", &CSalePostsRec::SPCode, "SP1");
  line.NatMoney = 250;
  ASSERT_EQ(Write(line), "Y");
  EXPECT_EQ(Customer().LRMoney, 50);
  EXPECT_EQ(Customer().LastMoney, 2);

  // This write leaves RetFlag 1 in the stored header. The next write carries the original flag and
  // does remove the line, which shows that the stored flag has no say.
  CSalePostRec returned = sale;
  returned.RetFlag = 1;
  ASSERT_EQ(Write(returned), "Y");
  EXPECT_EQ(Customer().LastMoney, 2) << "a header written with RetFlag removes nothing";
  EXPECT_TRUE(Stored(VoucherLine("SP1-1", &CSalePostsRec::SPCode, "")).has_value());
  ASSERT_EQ(Write(sale), "Y");
  // 50 less the 250 of the line is -200, so the two points are taken back and no rest remains.
  EXPECT_EQ(Customer().LRMoney, 0);
  EXPECT_EQ(Customer().LastMoney, 0);
  EXPECT_FALSE(Stored(VoucherLine("SP1-1", &CSalePostsRec::SPCode, "")).has_value());

  ASSERT_EQ(Write(Voucher(&CPurPayableRec::PPCode, "PP001")), "Y");
  struct Case {
    const char* type;
    double billedAfterRewrite;
  };
  // Only the exact texts "03" and "06" leave the invoiced 40 on the payable. "3" and "03 " with a
  // trailing blank do not match and are undone like "01". The line itself is deleted in every
  // case.
  const Case cases[] = {{"03", 40}, {"06", 40}, {"3", 0}, {"03 ", 0}, {"01", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    CPurBillRec bill = Voucher(&CPurBillRec::PBCode, "PB1");
    // Each round first stores the header as "01" and changes the type only on the rewrite, so the
    // stored type is the same in all rounds and cannot explain the difference.
    bill.VouchType = "01";
    ASSERT_EQ(Write(bill), "Y");
    CPurBillsRec billed = VoucherLine("PB1-1", &CPurBillsRec::PBCode, "PB1");
    billed.Color = "PP001";
    billed.NatMoney = 40;
    ASSERT_EQ(Write(billed), "Y");
    bill.VouchType = c.type;
    ASSERT_EQ(Write(bill), "Y");
    EXPECT_EQ(Payable("PP001").PPBill, c.billedAfterRewrite);
    EXPECT_FALSE(Stored(billed).has_value());
    // The types that leave the 40 in place would otherwise carry it into the next round, so PPBill
    // is put back to 0 by hand.
    CPurPayableRec reset = Payable("PP001");
    reset.PPBill = 0;
    Seed(reset);
  }
}

TEST_P(MoneyPosting, PointsAreTakenBackOnlyByWholeUnits) {
  SetPointsPerUnit("100", "1");
  CSaleReceivableRec receivable = Voucher(&CSaleReceivableRec::SRCode, "SR001");
  receivable.CusCode = kPartner;
  // Starts the customer with 50 toward the next point, so that the first negative line crosses
  // zero.
  CCustomerRec customer = Customer();
  customer.LRMoney = 50;
  Seed(customer);
  struct Step {
    double origSum;
    double lrMoney;
    double lastMoney;
  };
  // With a unit of 100, 50 less 120 is -70, not yet a whole unit, so no point moves. Another -30
  // makes -100, which costs one point and leaves 0; the points may drop below zero. The final 100
  // earns that point back.
  const Step steps[] = {{-120, -70, 0}, {-30, 0, -1}, {100, 0, 0}};
  ASSERT_EQ(Write(receivable), "Y");
  int n = 0;
  for (const Step& s : steps) {
    CSaleReceivablesRec line = VoucherLine("SR001-" + std::to_string(++n), &CSaleReceivablesRec::SRCode, "SR001");
    line.OrigSum = s.origSum;
    ASSERT_EQ(Write(line), "Y");
    EXPECT_EQ(Customer().LRMoney, s.lrMoney) << s.origSum;
    EXPECT_DOUBLE_EQ(Customer().LastMoney, s.lastMoney) << s.origSum;
  }
}

TEST_P(MoneyPosting, OtherDocumentsAndMasterRowsWrittenAgain) {
  // Document lines: deleted, in both line tables where there are two.
  ASSERT_EQ(Write(Voucher(&CTransVouchRec::TVCode, "TV1")), "Y");
  for (const char* key : {"TV1-1", "TV1-2", "TV1-3"}) {
    ASSERT_EQ(Write(VoucherLine(key, &CTransVouchsRec::TVCode, "TV1")), "Y");
  }
  // TV10 begins with the code TV1, so a removal that matched codes by prefix would delete this
  // line too and the count below would be 0.
  ASSERT_EQ(Write(VoucherLine("TV10-1", &CTransVouchsRec::TVCode, "TV10")), "Y");
  ASSERT_EQ(Write(Voucher(&CTransVouchRec::TVCode, "TV1")), "Y");
  EXPECT_EQ(Rows("TransVouchs"), 1) << "only the lines of the other voucher stay";
  ASSERT_EQ(Write(Voucher(&CQualityCheckRec::QCCode, "QC1")), "Y");
  for (const char* key : {"QC1-1", "QC1-2"}) {
    ASSERT_EQ(Write(VoucherLine(key, &CQualityChecksRec::QCCode, "QC1")), "Y");
  }
  ASSERT_EQ(Write(Voucher(&CQualityCheckRec::QCCode, "QC1")), "Y");
  EXPECT_EQ(Rows("QualityChecks"), 0) << "a quality check written again drops the lines it had";
  CCRMSaleOppRec opportunity;
  // The quotation mark in the code must survive both the storing and the removal by voucher code;
  // a mishandled one would leave the line behind.
  opportunity.OppCode = "OP\"1";
  ASSERT_EQ(Write(opportunity), "Y");
  ASSERT_EQ(Write(VoucherLine("OP1-t", &CCRMSaleOpptRec::OppCode, "OP\"1")), "Y");
  ASSERT_EQ(Write(opportunity), "Y");
  EXPECT_EQ(Rows("CRMSaleOppt"), 0) << "also when the first line table held none";

  // Master rows: the row of the whole key is replaced; others stay.
  CACBankMoneyRec balance;
  balance.BankCode = "B1";
  balance.CompCode = kCompany;
  balance.ExchName = "-";
  balance.BankAccount = "A1";
  balance.Money = 70;
  // Differs from the first row in the account alone, so replacing by anything less than the whole
  // key would overwrite or drop it.
  CACBankMoneyRec otherAccount = balance;
  otherAccount.BankAccount = "A2";
  ASSERT_EQ(Write(balance), "Y");
  ASSERT_EQ(Write(otherAccount), "Y");
  balance.Money = 5;
  ASSERT_EQ(Write(balance), "Y");
  EXPECT_EQ(StoredOrNew(balance).Money, 5);
  EXPECT_EQ(StoredOrNew(otherAccount).Money, 70);

  // A master row whose save refuses its width keeps the stored row.
  CACCheckRec check;
  check.CheckCode = "K1";
  check.CompCode = kCompany;
  check.CheckName = "kept";
  ASSERT_EQ(Write(check), "Y");
  CACCheckRec tooWide = check;
  // 21 characters are more than CheckName takes, so the write is answered with N. Since a
  // replacement must not cost the old row when the new one is refused, the name stored before has
  // to be readable afterwards.
  tooWide.CheckName = std::string(21, 'x');
  EXPECT_EQ(Write(tooWide), "N");
  EXPECT_EQ(Stored(check)->CheckName, "kept");
}

// Calls EarnPoints directly, with no server or database, so the arithmetic can be checked on its
// own.
TEST(CustomerPoints, WholeUnitsTurnIntoPointsAndBack) {
  struct Case {
    const char* unit;
    const char* points;
    double lrMoney;
    double lrMoneyAfter;
    double pointsAfter;  // from 10
    // 1 means the setting was usable, even if no whole unit was reached, as with -99; 0 means it
    // was not and the customer is left unchanged.
    int result;
  };
  // Whole units are cut toward zero and the rest keeps its sign: -250 at 2 points per 100 is two
  // units, so 10 points become 6 and -50 remains. An empty unit, a unit of 0.5 and points of 0.9
  // are all unusable.
  const Case cases[] = {
      {"100", "1", 250, 50, 12, 1},     {"100", "1", 100, 0, 11, 1},     {"100", "1", -100, 0, 9, 1},
      {"100", "1", -99, -99, 10, 1},    {"1", "1", 2.5, 0.5, 12, 1},     {"100", "2", -250, -50, 6, 1},
      {"0.5", "1", 250, 250, 10, 0},    {"100", "0.9", 250, 250, 10, 0}, {"", "1", 250, 250, 10, 0},
      {"1,000", "3", 2500, 500, 16, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.unit) + "/" + c.points + "/" + std::to_string(c.lrMoney));
    CCustomerRec customer;
    customer.LRMoney = c.lrMoney;
    customer.LastMoney = 10;
    CGlobalConfigRec setting;
    setting.content = c.unit;
    setting.tt = c.points;
    EXPECT_EQ(EarnPoints(customer, setting), c.result);
    EXPECT_DOUBLE_EQ(customer.LRMoney, c.lrMoneyAfter);
    EXPECT_DOUBLE_EQ(customer.LastMoney, c.pointsAfter);
  }
}

// Near 1e300 neighbouring doubles lie far more than 100 apart, so taking off one unit at a time
// would never change the amount or end. The units have to be computed in one division.
TEST(CustomerPoints, AmountsFarLargerThanTheUnitAreCountedAtOnce) {
  CGlobalConfigRec setting;
  setting.content = "100";
  setting.tt = "1";
  for (double money : {1e300, -1e300, 1e17, 12345678901.0}) {
    SCOPED_TRACE(money);
    CCustomerRec customer;
    customer.LRMoney = money;
    EXPECT_EQ(EarnPoints(customer, setting), 1);
    // For 12345678901 the rest is 1, with 123456789 points; a rest of zero has no sign and is
    // accepted by the next check.
    EXPECT_LT(std::fabs(customer.LRMoney), 100);
    EXPECT_EQ(customer.LRMoney == 0 || (customer.LRMoney > 0) == (money > 0), true) << "the rest keeps the sign";
    EXPECT_DOUBLE_EQ(customer.LastMoney, std::trunc(money / 100));
  }
}

TEST(LineRemovers, EveryPostedVoucherHeaderHasOne) {
  // The notices are declared before the cache that is built on them, so they are destroyed after
  // it.
  CChangeNotices notices;
  CTableCache cache{notices};
  CTableRules rules;
  InstallBusinessRules(rules, cache);
  // The codes must all exist in the table catalogue, since the lookup is dereferenced unchecked.
  // EXPECT rather than ASSERT lets one run report every code without a remover.
  for (const char* code : {"28", "18", "WT1", "60", "23", "2A", "01",  "WT3", "08", "312",
                           "92", "85", "74",  "78", "82", "80", "118", "12K", "26", "16"}) {
    EXPECT_NE(rules.FindLineRemover(*FindTableByCode(code)), nullptr) << code;
  }
}

// Every table that has a rule before or after its write has it registered:
// a code missing from a domain's list would write the table without its rule.
TEST(WriteRules, EveryRuledTableHasItsRuleRegistered) {
  CChangeNotices notices;
  CTableCache cache{notices};
  CTableRules rules;
  InstallBusinessRules(rules, cache);
  // Code 09 stands in both lists because its table has a rule in each phase; the phases are
  // checked separately. The check runs one way only: a rule whose code is not listed here goes
  // unnoticed, so a new rule needs its code added.
  const char* const beforeWrite[] = {
      "23",  "RB", "2A", "35", "54",  "01",  "WT3", "56",  "08",  "09",  "312", "48",  "320", "326", "324", "322",
      "318", "60", "46", "58", "42",  "16",  "18",  "WT1", "44",  "20",  "50",  "26",  "28",  "52",  "31",  "12I",
      "66",  "67", "64", "63", "110", "105", "116", "WT5", "12S", "118", "12K", "78",  "74",  "82",  "80",  "100",
      "99",  "85", "92", "88", "89",  "94",  "103", "97",  "86",  "93",  "132", "125", "151", "130"};
  const char* const afterWrite[] = {"24", "2B", "02",  "WT4", "17", "09",  "313", "27", "79", "75",
                                    "81", "83", "119", "29",  "19", "WT2", "61",  "84", "91"};
  for (const char* code : beforeWrite) {
    EXPECT_TRUE(rules.HasRules(*FindTableByCode(code), RulePhase::kBeforeWrite)) << code;
  }
  for (const char* code : afterWrite) {
    EXPECT_TRUE(rules.HasRules(*FindTableByCode(code), RulePhase::kAfterWrite)) << code;
  }
}

// Each TEST_P of the fixture runs once per backend, so the expected figures must hold on all
// three. The plain TEST cases above run once.
INSTANTIATE_TEST_SUITE_P(Backends, MoneyPosting,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

}  // namespace
