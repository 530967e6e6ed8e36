#pragma once
// The money side of the vouchers:
// - cash and bank journal lines move the balance of their cash account
//   (ACLocalMoney) or bank account (ACBankMoney) of the journal's company, by
//   Dr less Cr, always under the currency name "-";
// - invoice lines raise the invoiced amount of the document they name: a
//   sales invoice line SRBill of the receivable in its Batch2, a purchase
//   invoice line PPBill of the payable in its Color;
// - money received (paid) raises SRSum (PPSum) of the receivable (payable)
//   the line names, which gets Status 5 once settled (total less discount at
//   most the sum), and lowers the customer's ARMoney (vendor's APMoney). A
//   document code longer than 2 bytes that names no document creates it,
//   settled, with zero amounts;
// - receivable (payable) lines raise the customer's ARMoney (vendor's
//   APMoney) by OrigSum, and a receivable line also the money for points;
// - point-of-sale lines raise the customer's money for points by NatMoney.
// The undos take a stored line back with the header given; an undone money
// line leaves Status as it is and lowers no sum that is already 0.
#include <string>

#include "db/AccountSetDb.h"
#include "records/account/CACBankKeepingRec.h"
#include "records/account/CACBankKeepingsRec.h"
#include "records/account/CACLocalKeepingRec.h"
#include "records/account/CACLocalKeepingsRec.h"
#include "records/purchase/CPurBillRec.h"
#include "records/purchase/CPurBillsRec.h"
#include "records/purchase/CPurMoneyRec.h"
#include "records/purchase/CPurMoneysRec.h"
#include "records/purchase/CPurPayableRec.h"
#include "records/purchase/CPurPayablesRec.h"
#include "records/sales/CSaleBillRec.h"
#include "records/sales/CSaleBillsRec.h"
#include "records/sales/CSaleMoneyRec.h"
#include "records/sales/CSaleMoneysRec.h"
#include "records/sales/CSalePostRec.h"
#include "records/sales/CSalePostsRec.h"
#include "records/sales/CSaleReceivableRec.h"
#include "records/sales/CSaleReceivablesRec.h"

// The posting of a written line; false (nothing changed) when the header or
// document it needs is not stored: the journal header, the sales invoice
// header and its receivable, the purchase invoice's payable, the
// point-of-sale header. Money, receivable and payable lines always post.
bool PostBankJournalLine(CAccountSetDb& set, const CACBankKeepingsRec& line);
bool PostCashJournalLine(CAccountSetDb& set, const CACLocalKeepingsRec& line);
bool PostSaleBillLine(CAccountSetDb& set, const CSaleBillsRec& line);
bool PostPurBillLine(CAccountSetDb& set, const CPurBillsRec& line);
void PostSaleMoneyLine(CAccountSetDb& set, const CSaleMoneysRec& line);
void PostPurMoneyLine(CAccountSetDb& set, const CPurMoneysRec& line);
void PostSaleReceivableLine(CAccountSetDb& set, const CSaleReceivablesRec& line);
void PostPurPayableLine(CAccountSetDb& set, const CPurPayablesRec& line);
bool PostSalePostLine(CAccountSetDb& set, const CSalePostsRec& line);

void UndoBankJournalLine(CAccountSetDb& set, const CACBankKeepingRec& header, const CACBankKeepingsRec& line);
void UndoCashJournalLine(CAccountSetDb& set, const CACLocalKeepingRec& header, const CACLocalKeepingsRec& line);
void UndoSaleBillLine(CAccountSetDb& set, const CSaleBillRec& header, const CSaleBillsRec& line);
void UndoPurBillLine(CAccountSetDb& set, const CPurBillRec& header, const CPurBillsRec& line);
void UndoSaleMoneyLine(CAccountSetDb& set, const CSaleMoneyRec& header, const CSaleMoneysRec& line);
void UndoPurMoneyLine(CAccountSetDb& set, const CPurMoneyRec& header, const CPurMoneysRec& line);
void UndoSaleReceivableLine(CAccountSetDb& set, const CSaleReceivableRec& header, const CSaleReceivablesRec& line);
void UndoPurPayableLine(CAccountSetDb& set, const CPurPayableRec& header, const CPurPayablesRec& line);
void UndoSalePostLine(CAccountSetDb& set, const CSalePostRec& header, const CSalePostsRec& line);

// Adds change to what the company owes the vendor (APMoney); nothing when the
// vendor is not stored. Outsourcing arrivals (business/orders) owe through it too.
void ChangePayableToVendor(CAccountSetDb& set, const std::string& venCode, const std::string& compCode, double change);
