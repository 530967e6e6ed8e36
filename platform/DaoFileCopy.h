#pragma once
// Whole-file copies of database files that may be open and in use: SQLite's
// online backup copies a consistent state page by page, where a raw file
// copy of a live database could catch it half-written.
#include <string>
#include <vector>

#include "platform/Dao.h"

// A copy whose pages fail SQLite's own check of the database: the source's
// pages are damaged, and the copy is not put in place. Its text begins with
// the check's first words. Not worth trying again: the next copy of the same
// pages fails the same way.
class CDamagedCopyError : public CDbError {
 public:
  using CDbError::CDbError;
};

// Writes the database's current content to the file at targetPath,
// replacing that file as a whole only once the copy is complete and has
// passed SQLite's check of its pages (DatabaseFileDamage): it is written at
// PartialCopyPath(targetPath) first and renamed at the end. A copy that
// fails the check is removed, the file at targetPath left as it was, and
// CDamagedCopyError raised. Raises CDbError when the copy cannot be made (a
// missing folder, say).
void CopyDatabaseToFile(const CDaoDatabase& source, const std::string& targetPath);
// Where CopyDatabaseToFile writes before its rename: targetPath + ".part",
// left there by a crash inside the copy.
std::string PartialCopyPath(const std::string& targetPath);

// What SQLite's check of the pages of the closed database file at path
// finds first: "" when they are whole, else the check's first line (an entry
// of the check, or the error that stopped it, "database disk image is
// malformed"). Raises CDbError when the file cannot be opened or read.
std::string DatabaseFileDamage(const std::string& path);

// Writes the database's current content into a new file at path that only
// the caller uses until it puts the file in place (PutDatabaseFileInPlace):
// written without a journal or a sync of its own, and in the source's
// journal mode, so that a crash leaves a file to be thrown away; its pages
// start on their way to the disk at once, unwaited. Raises CDbError when the
// copy cannot be made; nothing is left at path then.
void CopyDatabaseToPrivateFile(const CDaoDatabase& source, const std::string& path);

// Writes the closed database file at path through to the disk, then renames
// it to targetPath, replacing that file as a whole. Raises CDbError when
// either fails; the file at path is removed then.
void PutDatabaseFileInPlace(const std::string& path, const std::string& targetPath);

// Whether the server may write the file and the folder it is in: a
// connection on it may then make and remove its log beside it.
bool MayWriteWhereItIs(const std::string& path);

// Replaces the whole content of the open database by that of the database
// file at sourcePath, in one step; the source's rows stay as they are, and
// nothing is left beside it, also where the file or its folder may only be
// read. Raises CDbError when the file cannot be read as a database (with the
// system's reason where it cannot be opened); the open database is then
// unchanged.
void ReplaceDatabaseFromFile(CDaoDatabase& target, const std::string& sourcePath);
// Writes the content of the database file at sourcePath, read as
// ReplaceDatabaseFromFile reads it, into a new or empty file at path that
// only the caller uses (no journal of its own, not synced). Raises CDbError as
// ReplaceDatabaseFromFile does; nothing is left at path then.
void CopyDatabaseFileToPrivateFile(const std::string& sourcePath, const std::string& path);

// Runs one statement, its values bound as texts, on the closed database file
// at path, opened as ReplaceDatabaseFromFile opens its source: its journal
// mode and its time of change left as they are where the statement writes
// nothing, nothing left beside it. Whether the statement read a row, or
// changed one. Raises CDbError where the file cannot be opened as a
// database or the statement fails (a write on a file that may only be read).
bool RunOnClosedFile(const std::string& path, const std::string& sql, const std::vector<std::string>& texts);
