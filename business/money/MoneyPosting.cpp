/*
 * Moves stored balances when voucher lines are posted or undone: those of bank and cash accounts,
 * receivables and payables, customers and vendors. A Post function is given only the line and
 * looks up the header where it needs one; the matching Undo function is handed the header and
 * applies the opposite amount. Both work through small helpers that read a record by its key,
 * change it and save it, so nothing is remembered between calls. Receivables and payables share
 * one set of templates and differ only in the table of member pointers passed in.
 */
#include "business/money/MoneyPosting.h"

#include <string>

#include "business/VoucherLines.h"
#include "business/money/CustomerPoints.h"
#include "records/account/CACBankMoneyRec.h"
#include "records/account/CACLocalMoneyRec.h"
#include "records/base/CCustomerRec.h"
#include "records/base/CVendorRec.h"

namespace {

// The currency name under which the journals keep every cash and bank balance.
constexpr const char* kBalanceCurrency = "-";
// The Status of a receivable or payable whose sum covers its total less discount.
constexpr int32_t kSettledStatus = 5;
// A document code of at most this many bytes names no receivable or payable to save.
constexpr std::size_t kNoDocumentCodeLength = 2;

// The two signs for MoveBankBalance and MoveCashBalance: posting and undoing share the same
// arithmetic and differ only in direction.
constexpr double kPost = 1.0;
constexpr double kUndo = -1.0;

// With Dr 100 and Cr 30, posting adds 70 to Money and undoing takes 70 off. The company comes from
// the journal header, so callers must have the header first.
void MoveBankBalance(CAccountSetDb& set, const std::string& compCode, const CACBankKeepingsRec& line, double sign) {
  CACBankMoneyRec balance;
  balance.BankCode = line.BankCode;
  balance.CompCode = compCode;
  balance.ExchName = kBalanceCurrency;
  balance.BankAccount = line.BankAccount;
  // The result is not checked: an account without a balance row goes on with the fresh record,
  // which the Save below stores as its first balance. The fields above pick the row, so they must
  // be set before this call.
  set.FindByKey(balance);
  balance.Money += sign * (line.Dr - line.Cr);
  set.Save(balance);
}

void MoveCashBalance(CAccountSetDb& set, const std::string& compCode, const CACLocalKeepingsRec& line, double sign) {
  CACLocalMoneyRec balance;
  balance.LocalCode = line.LocalCode;
  balance.CompCode = compCode;
  balance.ExchName = kBalanceCurrency;
  set.FindByKey(balance);
  balance.Money += sign * (line.Dr - line.Cr);
  set.Save(balance);
}

// The amounts of a receivable (SaleReceivable) or payable (PurPayable).
template <class Document>
struct DocumentColumns {
  // Pointers to members let one template serve both record types although their fields have
  // different names: document.*columns.sum is SRSum of a receivable but PPSum of a payable.
  std::string Document::*code;
  double Document::*total;
  double Document::*discount;
  double Document::*sum;
  // Changed by invoice lines through ChangeBilled; settling does not look at it.
  double Document::*billed;
};

// The initializers go by position and must keep the order of DocumentColumns. The four amounts are
// all double, so two swapped entries would still compile and post to the wrong column.
constexpr DocumentColumns<CSaleReceivableRec> kReceivable{&CSaleReceivableRec::SRCode, &CSaleReceivableRec::SRTotal,
                                                          &CSaleReceivableRec::SRDiscount, &CSaleReceivableRec::SRSum,
                                                          &CSaleReceivableRec::SRBill};
constexpr DocumentColumns<CPurPayableRec> kPayable{&CPurPayableRec::PPCode, &CPurPayableRec::PPTotal,
                                                   &CPurPayableRec::PPDiscount, &CPurPayableRec::PPSum,
                                                   &CPurPayableRec::PPBill};

template <class Document>
bool NamesDocument(const Document& document, const DocumentColumns<Document>& columns) {
  // Counts bytes, not characters, and trims nothing: a code of two bytes does not pass, one of
  // three does.
  return (document.*columns.code).size() > kNoDocumentCodeLength;
}

// An invoice line's amount into (out of) the invoiced amount of its
// document; false when the document is not stored.
template <class Document>
bool ChangeBilled(CAccountSetDb& set, const DocumentColumns<Document>& columns, const std::string& code, double amount,
                  bool saveOnlyNamedDocument) {
  Document document;
  document.*columns.code = code;
  // Unlike PostSettled, invoicing never creates the document it names.
  if (!set.FindByKey(document)) return false;
  document.*columns.billed += amount;
  // The flag holds back only the write; the result is still true because the document was found.
  // Of the four callers, only UndoSaleBillLine sets it.
  if (!saveOnlyNamedDocument || NamesDocument(document, columns)) set.Save(document);
  return true;
}

// Money received or paid onto the document's sum, settling it.
template <class Document>
void PostSettled(CAccountSetDb& set, const DocumentColumns<Document>& columns, const std::string& code, double amount) {
  Document document;
  document.*columns.code = code;
  if (set.FindByKey(document)) document.*columns.sum += amount;
  // Also runs when no document was found: its amounts are zero, 0 - 0 <= 0 holds, and the new row
  // starts settled. For a stored one with total 100, discount 5 and sum 60, receiving 35 gives 95
  // <= 95 and settles it, while receiving 34 leaves Status as it was.
  if (document.*columns.total - document.*columns.discount <= document.*columns.sum) document.Status = kSettledStatus;
  if (NamesDocument(document, columns)) set.Save(document);
}

// The undo leaves Status and a sum that is 0 as they are.
template <class Document>
void UndoSettled(CAccountSetDb& set, const DocumentColumns<Document>& columns, const std::string& code, double amount) {
  Document document;
  document.*columns.code = code;
  if (set.FindByKey(document) && document.*columns.sum != 0) document.*columns.sum -= amount;
  if (NamesDocument(document, columns)) set.Save(document);
}

// Needs both the customer code and the company to pick the row. On false the record holds no
// stored data, and callers must not save it, or they would write a customer that was never
// entered.
bool FindCustomer(CAccountSetDb& set, const std::string& cusCode, const std::string& compCode, CCustomerRec& customer) {
  customer.CusCode = cusCode;
  customer.CompCode = compCode;
  return set.FindByKey(customer) != 0;
}

// Moves only the debt. Money received earns no points here, because the receivable line already
// counted toward them when it was posted.
void ChangeReceivableOfCustomer(CAccountSetDb& set, const std::string& cusCode, const std::string& compCode,
                                double change) {
  CCustomerRec customer;
  if (!FindCustomer(set, cusCode, compCode, customer)) return;
  customer.ARMoney += change;
  set.Save(customer);
}

// A receivable line's amount owed by the customer, counting toward points as well.
void ChangeCustomerReceivableAndPoints(CAccountSetDb& set, const CSaleReceivableRec& header, double change) {
  CCustomerRec customer;
  if (!FindCustomer(set, header.CusCode, header.CompCode, customer)) return;
  customer.ARMoney += change;
  // There is no Save here because ChangeMoneyForPoints saves the whole customer, including
  // ARMoney; ARMoney must therefore be changed before this call.
  ChangeMoneyForPoints(set, customer, change);
}

void ChangeCustomerPoints(CAccountSetDb& set, const CSalePostRec& header, double change) {
  CCustomerRec customer;
  if (FindCustomer(set, header.CusCode, header.CompCode, customer)) ChangeMoneyForPoints(set, customer, change);
}

}  // namespace

void ChangePayableToVendor(CAccountSetDb& set, const std::string& venCode, const std::string& compCode, double change) {
  CVendorRec vendor;
  vendor.VenCode = venCode;
  vendor.CompCode = compCode;
  if (!set.FindByKey(vendor)) return;
  vendor.APMoney += change;
  set.Save(vendor);
}

bool PostBankJournalLine(CAccountSetDb& set, const CACBankKeepingsRec& line) {
  CACBankKeepingRec header;
  // The header supplies the company that picks the balance row, so without it the function stops
  // before anything is written.
  if (!FindVoucherHeader(set, &CACBankKeepingRec::ABKCode, line.ABKCode, header)) return false;
  MoveBankBalance(set, header.CompCode, line, kPost);
  return true;
}

void UndoBankJournalLine(CAccountSetDb& set, const CACBankKeepingRec& header, const CACBankKeepingsRec& line) {
  MoveBankBalance(set, header.CompCode, line, kUndo);
}

bool PostCashJournalLine(CAccountSetDb& set, const CACLocalKeepingsRec& line) {
  CACLocalKeepingRec header;
  if (!FindVoucherHeader(set, &CACLocalKeepingRec::ALKCode, line.ALKCode, header)) return false;
  MoveCashBalance(set, header.CompCode, line, kPost);
  return true;
}

void UndoCashJournalLine(CAccountSetDb& set, const CACLocalKeepingRec& header, const CACLocalKeepingsRec& line) {
  MoveCashBalance(set, header.CompCode, line, kUndo);
}

bool PostSaleBillLine(CAccountSetDb& set, const CSaleBillsRec& line) {
  CSaleBillRec header;
  // Only the presence of the header counts; none of its fields is used. After that the receivable
  // named in Batch2 decides the result.
  if (!FindVoucherHeader(set, &CSaleBillRec::SBCode, line.SBCode, header)) return false;
  return ChangeBilled(set, kReceivable, line.Batch2, line.NatMoney, false);
}

void UndoSaleBillLine(CAccountSetDb& set, const CSaleBillRec&, const CSaleBillsRec& line) {
  ChangeBilled(set, kReceivable, line.Batch2, -line.NatMoney, true);
}

bool PostPurBillLine(CAccountSetDb& set, const CPurBillsRec& line) {
  // No header is looked up, unlike for sales invoices: the payable alone decides whether the line
  // posts.
  return ChangeBilled(set, kPayable, line.Color, line.NatMoney, false);
}

void UndoPurBillLine(CAccountSetDb& set, const CPurBillRec&, const CPurBillsRec& line) {
  ChangeBilled(set, kPayable, line.Color, -line.NatMoney, false);
}

void PostSaleMoneyLine(CAccountSetDb& set, const CSaleMoneysRec& line) {
  CSaleMoneyRec header;
  FindVoucherHeader(set, &CSaleMoneyRec::SMCode, line.SMCode, header);  // none: no customer is found
  // The receivable is updated whether or not a customer is found afterwards; the two steps do not
  // depend on each other.
  PostSettled(set, kReceivable, line.SRCode, line.NatMoney);
  ChangeReceivableOfCustomer(set, header.CusCode, header.CompCode, -line.NatMoney);
}

void UndoSaleMoneyLine(CAccountSetDb& set, const CSaleMoneyRec& header, const CSaleMoneysRec& line) {
  UndoSettled(set, kReceivable, line.SRCode, line.NatMoney);
  ChangeReceivableOfCustomer(set, header.CusCode, header.CompCode, line.NatMoney);
}

void PostPurMoneyLine(CAccountSetDb& set, const CPurMoneysRec& line) {
  CPurMoneyRec header;
  FindVoucherHeader(set, &CPurMoneyRec::PMCode, line.PMCode, header);  // none: no vendor is found
  PostSettled(set, kPayable, line.PPCode, line.NatMoney);
  ChangePayableToVendor(set, header.VenCode, header.CompCode, -line.NatMoney);
}

void UndoPurMoneyLine(CAccountSetDb& set, const CPurMoneyRec& header, const CPurMoneysRec& line) {
  UndoSettled(set, kPayable, line.PPCode, line.NatMoney);
  ChangePayableToVendor(set, header.VenCode, header.CompCode, line.NatMoney);
}

void PostSaleReceivableLine(CAccountSetDb& set, const CSaleReceivablesRec& line) {
  CSaleReceivableRec header;
  FindVoucherHeader(set, &CSaleReceivableRec::SRCode, line.SRCode, header);
  ChangeCustomerReceivableAndPoints(set, header, line.OrigSum);
}

void UndoSaleReceivableLine(CAccountSetDb& set, const CSaleReceivableRec& header, const CSaleReceivablesRec& line) {
  // A negative change can take points back. With a unit of 100 giving 1 point, an LRMoney of 20
  // less 150 is -130, so one point is withdrawn and LRMoney ends at -30.
  ChangeCustomerReceivableAndPoints(set, header, -line.OrigSum);
}

void PostPurPayableLine(CAccountSetDb& set, const CPurPayablesRec& line) {
  CPurPayableRec header;
  FindVoucherHeader(set, &CPurPayableRec::PPCode, line.PPCode, header);
  ChangePayableToVendor(set, header.VenCode, header.CompCode, line.OrigSum);
}

void UndoPurPayableLine(CAccountSetDb& set, const CPurPayableRec& header, const CPurPayablesRec& line) {
  ChangePayableToVendor(set, header.VenCode, header.CompCode, -line.OrigSum);
}

bool PostSalePostLine(CAccountSetDb& set, const CSalePostsRec& line) {
  CSalePostRec header;
  if (!FindVoucherHeader(set, &CSalePostRec::SPCode, line.SPCode, header)) return false;
  // A customer that is not stored moves nothing, yet the line still counts as posted; only a
  // missing header gives false.
  ChangeCustomerPoints(set, header, line.NatMoney);
  return true;
}

void UndoSalePostLine(CAccountSetDb& set, const CSalePostRec& header, const CSalePostsRec& line) {
  ChangeCustomerPoints(set, header, -line.NatMoney);
}
