#pragma once
// The period commands over the seven balance tables (ACSum, ACSumCheck,
// ACSumCustomer, ACSumDept, ACSumDeptCheck, ACSumPerson, ACSumVendor), each
// a balance-row pass (BalancePass.h) over the rows of one company and year:
// - the close of period p into period q: the net of p's opening balances and
//   amounts becomes q's opening debit or credit (the other side 0), and p's
//   debit and credit are added to DrSum and CrSum;
// - the undo of a close: period p's debit and credit are taken out of DrSum
//   and CrSum again; the opening balances that the close wrote stay;
// - the un-posting of period p: the vouchers of the company, year and period
//   lose their posted mark, and p's debit and credit become 0 in every table.
// Periods are read from the command's texts as atol reads them. Period 0 (a
// text that reads as no number, too) names no column: read, its amounts are
// 0; as the close's target, nothing is stored; the rows are saved all the
// same. A close naming a period beyond 0 to 12 changes nothing and gives
// false. The undo and the un-posting of such a period read its amounts as 0
// and change nothing but updatetime.
#include <string>

#include "business/RuleBooks.h"

struct CPeriodClose {
  std::string year;
  std::string period;
  std::string targetPeriod;
  std::string compCode;
};

struct CPeriodOfYear {
  std::string year;
  std::string period;
  std::string compCode;
};

template <class Rec>
bool ClosePeriod(CRuleBooks& books, const CPeriodClose& close);
template <class Rec>
void UndoPeriodClose(CRuleBooks& books, const CPeriodOfYear& undo);

// The voucher update, then the seven tables in the order ACSum, ACSumCheck,
// ACSumCustomer, ACSumDept, ACSumDeptCheck, ACSumPerson, ACSumVendor.
void UnpostPeriod(CRuleBooks& books, const CPeriodOfYear& unpost);
