#pragma once
// Renumbering without gaps.
//
// ReorderACVCode: the accounting vouchers (ACVoucher) of one year, period and
// company get the codes year + period + a six-digit sequence number from 1,
// in the order of their present codes.
// ReorderALKCode and ReorderABKCode: the cash (ACLocalKeeping) and the bank
// (ACBankKeeping) journal entries whose EnterDate begins with the date prefix,
// of every company, keep their codes but for the last six bytes, which become
// a six-digit sequence number from 1 in the order of their present codes.
//
// The lines of each voucher or entry follow it: their code column takes the
// new code, and their IDKey, which begins with the old code, begins with the
// new one instead (a key that does not begin with it keeps what follows the
// code's usual length, 12 bytes for vouchers and 14 for entries), and the
// mark of a line stored unposted (db/UnpostedLines.h) moves to its new key
// in the same transaction. Then the period's (month's) counter in
// GenericConfig ("ACVoucher" + year + period; "XJRJ" or "YHRJ" + the
// prefix's bytes 3-4 and 6-7; subid "id") holds the number of rows
// renumbered, "%06d", so that the next number given continues after the last
// one.
//
// The rows are read whole into the working copy of their table
// (db/WorkingCopy.h) first, on every kind of set. No temporary codes are used:
// a new code that another row still holds is a database error.
//
// The result is that of one statement per entry and line, entry after entry,
// and afterwards the lines' working copy holds the last entry's lines as its
// selection gave them. Where that is provably so (no entry's statement
// selects a row that another changed, no key is taken before its holder
// gives it up), the lines of many entries are read in one selection and the
// codes and keys change in statements of many rows (an UPDATE joined to a
// VALUES list), in rounds, so that a code is taken only after the entry that
// held it gave it up; from the first entry where it is not (codes or keys
// equal but for case or trailing blanks, empty, a new key that a later entry
// still holds, a key held by a row outside the renumbering, a key too wide),
// the entries go one by one. On PostgreSQL each such selection, the checks
// of the new keys and each round go as one statement, the texts bound as one
// list that the server splits: a statement of a few thousand markers cost the
// server a pass over the whole table, so those passes grew with the square
// of the entries. The renumbering of 16 or more entries indexes the lines'
// code column (tally_renumbering) inside its transaction and drops the index
// before the transaction ends.
//
// false: a new code, line key or counter would be wider than its column, so
// the caller must roll the command back. Database errors raise CDbError.
#include <string>

#include "db/AccountSetDb.h"
#include "db/TableCache.h"

bool ReorderACVCode(CAccountSetDb& set, CTableCache& cache, const std::string& year, const std::string& period,
                    const std::string& compCode);
bool ReorderALKCode(CAccountSetDb& set, CTableCache& cache, const std::string& datePrefix);
bool ReorderABKCode(CAccountSetDb& set, CTableCache& cache, const std::string& datePrefix);
