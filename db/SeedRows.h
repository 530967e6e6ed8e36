#pragma once
// Seed rows: rows that a database is given from a text kept with the
// program (the template's chart of accounts and check items). The text is a
// list of sections; each names a table of the catalogue and the company of
// its rows, then its columns, then one row per line:
//
//   [Account 001]
//   AccountCode<TAB>AccountName<TAB>DrCr
//   1001<TAB>...<TAB>1
//
// A row may end early: the columns after its last value keep the values of
// a new record. Lines that begin with "#" and empty lines are skipped.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "msg/MsgHeader.h"
#include "records/BuiltRecords.h"

class CAccountSetDb;

// A fault of a seed text, with the number of the line where it was found.
class CSeedTextError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SeedSection {
  const BuiltRecord* table = nullptr;
  std::string company;  // the CompCode of every row
  std::vector<std::unique_ptr<CMsgHeader>> rows;
};

// The sections of a seed text, their rows as records of their tables.
// CSeedTextError for an unknown table or column, a table without CompCode,
// a section without company or columns, a row with more values than
// columns, or a row that does not fit its columns' widths.
std::vector<SeedSection> ParseSeedRows(std::string_view text);

// Saves the rows of each section whose table holds no row of the section's
// company yet, all in one transaction; the rows of a company already there
// are left as they are, so that an administrator's changes stay. The number
// of rows written.
int FillMissingSeedRows(CAccountSetDb& database, const std::vector<SeedSection>& sections);
