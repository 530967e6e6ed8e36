/*
 * Answers with at most two selections on the account set, one on the balance rows and one on the
 * voucher lines joined to their vouchers. Both bind the account code and company, and neither
 * reads further than its first row.
 */
#include "business/deletes/AccountUsage.h"

#include <memory>

#include "db/AccountSetDb.h"
#include "records/RecordPattern.h"

namespace {

// Only whether a first row exists matters, so the walk stops there.
bool YieldsAnyRow(CAccountSetDb& set, const CBoundSql& select) { return !set.Store().OpenRows(select)->IsEOF(); }

bool HasBalanceRow(CAccountSetDb& set, const std::string& accountCode, const std::string& compCode) {
  CBoundSql select{"select AccountCode from ACSum where ", {}};
  AppendTextEquals(select, "AccountCode", accountCode);
  select.text += " and ";
  AppendTextEquals(select, "CompCode", compCode);
  return YieldsAnyRow(set, select);
}

bool HasVoucherLine(CAccountSetDb& set, const std::string& accountCode, const std::string& compCode) {
  // The company is tested on the voucher, so a line under another company's voucher does not
  // count. The inner join also drops lines whose voucher is not stored.
  CBoundSql select{
      "select ACVouchers.IDKey from ACVouchers inner join ACVoucher on ACVouchers.ACVCode = ACVoucher.ACVCode where ",
      {}};
  AppendTextEquals(select, "ACVouchers.AccountCode", accountCode);
  select.text += " and ";
  AppendTextEquals(select, "ACVoucher.CompCode", compCode);
  return YieldsAnyRow(set, select);
}

}  // namespace

bool IsAccountInUse(CAccountSetDb& set, const std::string& accountCode, const std::string& compCode) {
  // The join runs only when no balance row was found.
  return HasBalanceRow(set, accountCode, compCode) || HasVoucherLine(set, accountCode, compCode);
}
