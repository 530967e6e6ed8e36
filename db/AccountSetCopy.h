#pragma once
// Whole-set operations of an account-set connection: emptying all 234
// tables, and copying all of them from another connection.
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
