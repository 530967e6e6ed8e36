#pragma once
// The work of the administrator's smaller commands on one account set,
// without their dialogs (shell/commands/AdminCommands.cpp). Each runs in one
// transaction of the set, so that it lands whole or not at all. Database
// errors raise CDbError.
#include <cstdint>
#include <initializer_list>
#include <string>

class CAccountSetDb;

// Sets the "id" counters of the twelve voucher kinds to "000000", so that
// the next number each hands out is 1; inserts the rows a set lacks.
void ResetVoucherCounters(CAccountSetDb& set);

// The name of company "001"; false (name unchanged) when the set has no such row.
bool FindCompanyName(CAccountSetDb& set, std::string& name);
// Writes the name of company "001", inserting the row when there is none;
// the row's other columns keep their values. The name must fit its column
// (CompanyNameRefusal).
void SaveCompanyName(CAccountSetDb& set, const std::string& name);

// The periods an accounting restart accepts as its start.
inline constexpr int32_t kFirstStartPeriod = 1;
inline constexpr int32_t kLastStartPeriod = 13;

// Starts the set's accounting afresh: deletes every accounting voucher and
// account balance and the periods of type "11" (of every company), writes
// the accounting start of the year (WriteAccountingStart) and sets the
// accounting voucher counter to "000000".
void RestartAccounting(CAccountSetDb& set, const std::string& yearText, const std::string& periodText);

// The three kinds of open orders whose pending quantities are kept in
// CurrentStock rows under a pseudo-warehouse code.
enum class PendingOrders { Purchase, Manufacture, Sale };

// Recomputes the pending rows of the kinds, in their order: every row of a
// kind's pseudo-warehouse (of every company) is set to 0, then each item with
// open order lines (the ordered quantity differs from the received or
// dispatched one) gets the row of company "001" with the sum of ordered minus
// done over those lines; the row's other columns are 0 or empty.
void RecalcPending(CAccountSetDb& set, std::initializer_list<PendingOrders> kinds);
