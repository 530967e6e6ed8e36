#pragma once
// Whole-set operations of an account-set connection: emptying all 234
// tables, copying all of them or the base-data tables from another
// connection, and the backup, import, clearing and base-data copy of a set as
// the administrator's commands do them.
#include <functional>
#include <string>
#include <string_view>

#include "platform/DaoFileCopy.h"  // CDamagedCopyError, which a file set's backup raises
#include "platform/DbTypes.h"

class CAccountSetDb;

// Told of each row that a copy could not write because a text is wider than
// its column in the target: the table and the row's key ("CusCode=C1,
// CompCode=001"). The copy goes on without the row.
using RefusedRowNotice = std::function<void(std::string_view table, std::string_view key)>;

// Empties every table of the catalogue, in catalogue order, with one
// "delete * from T " statement each that holds rows (one statement over all
// of them tells which). A refused statement raises CDbError and stops the
// clearing there. Returns 1.
int DeleteAllTables(CAccountSetDb& accountSet);

// Copies every row of every table of source into target, in catalogue
// order, through the target's save of a row new to its table
// (CAccountSetDb::SaveNewRow: stamped and announced like every save; a
// target that holds the row's key already still ends with the same row, only
// more slowly, so a target is best emptied first). A table named between commas in exclusions (",T,", exact and
// case-sensitive) is skipped, and so is a table that one statement over all
// of them finds empty. A database error raises CDbError and stops the copy
// there. A copy that skips tables keeps in the target no mark of a line
// stored unposted (db/UnpostedLines.h) whose line the target lacks. Returns
// the number of rows the target refused (each told to onRefused).
int CopyAllTables(CAccountSetDb& target, CAccountSetDb& source, const std::string& exclusions,
                  const RefusedRowNotice& onRefused = {});

// CopyAllTables into a database file that nothing else uses until the copy
// ends (a backup's fresh file), its rows not announced: the file's saves run
// on a thread of their own while this one reads the source, the rows handed
// over in blocks and saved in their order. Either side's error stops both;
// it is raised here once the file's thread has ended, the saves made so far
// left to the caller's rollback. prepareTarget, where given, runs first on
// the file's thread (the file's open and the begin of its transaction, say),
// beside the first reads; its error stops the copy as a save's would.
int CopyAllTablesAlongside(CAccountSetDb& target, CAccountSetDb& source, const RefusedRowNotice& onRefused = {},
                           const std::function<void()>& prepareTarget = {});

// The same for the 57 base-data tables (partners, items, organisation,
// codes, settings, users, periods, fixed-asset codes), in their fixed order,
// also skipping those that the source holds no rows of; the settings
// (GenericConfig) come without the marks of lines that the target lacks.
int CopyBaseTables(CAccountSetDb& target, CAccountSetDb& source, const std::string& exclusions,
                   const RefusedRowNotice& onRefused = {});

// Writes the whole set into the database file target. A set kept in a file
// copies its file, and a copy that fails the database's check of its pages
// raises CDamagedCopyError, target left as it was; a set on a data source
// copies the template's file beside target (target + ".filling"), opens
// workSet on the copy, fills it table by table in one transaction (alongside
// the read where the set reads many rows in parts: CopyAllTablesAlongside,
// whose file's thread also copies the template, so that templateSet must be
// used by nothing else meanwhile), closes workSet and puts the copy in place
// of target; its saves announce nothing, as nobody has the copy open. Only
// the tables that hold rows are copied (one statement asks the set which
// do), and the template's connection tells, in the same read as its copy,
// which of the template's tables hold rows that the copy must lose. A failed
// backup leaves target as it was. Database errors raise CDbError. Returns the
// rows refused.
int BackupToFile(CAccountSetDb& set, const std::string& target, CAccountSetDb& templateSet, CAccountSetDb& workSet,
                 const RefusedRowNotice& onRefused = {});
// Removes what a backup into target that a crash cut short leaves beside
// it: the partial copy of a file set, the filling copy of a set on a data
// source, and the files that SQLite keeps beside either (a crash while the
// partial copy's journal mode was being set leaves its -wal and -shm).
void RemoveUnfinishedBackup(const std::string& target);

// Replaces the set's content by that of the backup file. A set kept in a
// file takes the file's content in one step, gets the tables it lacks and
// marks every user logged off; a set on a data source opens workSet on the
// file (on a private copy of it, closed and removed at the end, where the
// server may not write the file or its folder) and is emptied and filled
// from it in one transaction. Nothing is left beside the file. Database
// errors raise CDbError, with the system's reason where the file cannot be
// opened. Returns the rows refused.
int ImportFromFile(CAccountSetDb& set, const std::string& file, CAccountSetDb& workSet,
                   const RefusedRowNotice& onRefused = {});

// Empties every table of the set in one transaction.
void ClearAllTables(CAccountSetDb& set);

// Starts target afresh from the master data of source, in one transaction:
// empties every table, copies the base-data tables but CurrentStock, sets
// the accounting status rows to "1" and the money, discount and credit
// columns of customers, vendors and warehouses to 0, and copies the nine
// personnel tables. Returns the rows refused.
int CopyBaseData(CAccountSetDb& target, CAccountSetDb& source, const RefusedRowNotice& onRefused = {});
