#pragma once
// Whole-set operations of an account-set connection: emptying all 234
// tables, copying all of them from another connection, and the backup,
// import and clearing of a set as the administrator's commands do them.
#include <string>

class CAccountSetDb;

// Empties every table of the catalogue, in catalogue order, with one
// "delete * from T " statement each. A refused statement raises CDbError
// and stops the clearing there. Returns 1.
int DeleteAllTables(CAccountSetDb& accountSet);

// Copies every row of every table of source into target, in catalogue
// order, through the target's save of each table (stamped and announced like
// every save; a row too long for its columns is dropped). A table named
// between commas in exclusions (",T,", exact and case-sensitive) is skipped.
// A database error raises CDbError and stops the copy there. Returns 1.
int CopyAllTables(CAccountSetDb& target, CAccountSetDb& source, const std::string& exclusions);

// Writes the whole set into the database file target. A set kept in a file
// copies its file; a set on a data source copies the template's file to
// target, opens workSet on it and fills it table by table in one
// transaction. Database errors raise CDbError.
void BackupToFile(CAccountSetDb& set, const std::string& target, CAccountSetDb& templateSet,
                  CAccountSetDb& workSet);

// Replaces the set's content by that of the backup file. A set kept in a
// file takes the file's content in one step, gets the tables it lacks and
// marks every user logged off; a set on a data source opens workSet on the
// file and is emptied and filled from it in one transaction. Database errors
// raise CDbError.
void ImportFromFile(CAccountSetDb& set, const std::string& file, CAccountSetDb& workSet);

// Empties every table of the set in one transaction.
void ClearAllTables(CAccountSetDb& set);
