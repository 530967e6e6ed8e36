#pragma once
// When a save of a row whose key is likely new (a copy into a table that it
// emptied) may insert the row at once, and look for its key only when the
// insert is refused: where the insert is sure to be refused exactly when the
// save's find of the key would find a row, the outcome is the save's own,
// one find fewer. The table cache's saves and a file's saves decide by these.
#include <string>
#include <vector>

#include "platform/Dao.h"

namespace insert_first {

// Whether an insert of a key that the index holds already is refused
// exactly when a find by "=" of the key finds a row: the index is unique
// over the key's columns, each compared by the collation by which "="
// compares it.
bool IndexRefusesTakenKeys(const CDaoDatabase& database, const CDaoDatabase::IndexInfo& index,
                           const std::string& table);

// The same for any index of the table over exactly these columns (their
// order aside, capitals aside).
bool TableRefusesTakenKeys(const CDaoDatabase& database, const std::string& table,
                           const std::vector<std::string>& keyColumns);

// Whether the find of these key values is an "=" on every part: no empty
// text (which the finds take as '' or ' ') and no NULL or NaN (which "="
// and the index never match).
bool SoughtByEquality(const std::vector<CDbValue>& keyValues);

}  // namespace insert_first
