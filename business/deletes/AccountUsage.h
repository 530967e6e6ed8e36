#pragma once
// Whether an account of a company is in use, so that deleting it would leave
// figures or voucher lines that name no account.
#include <string>

class CAccountSetDb;

// In use: a balance row (ACSum) of the account code and company, of any year
// and whatever its amounts, or a voucher line (ACVouchers) naming the account
// code whose voucher (ACVoucher) belongs to the company. Contra accounts, the
// other balance tables and accounts whose codes merely begin with the code do
// not count. Codes are compared as the store compares text.
bool IsAccountInUse(CAccountSetDb& set, const std::string& accountCode, const std::string& compCode);
