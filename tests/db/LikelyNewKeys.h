#pragma once
// The saves by which the tests of rows whose keys are likely new (a copy into
// a table that it emptied) prove that such saves end as the other saves do:
// users table key indexes that refuse a taken key or do not, a run of user
// saves whose keys the find finds in other forms, and the rows that any save
// of that run leaves.
#include <string>
#include <vector>

#include "platform/Dao.h"
#include "records/system/CUserInfoRec.h"

namespace likely_new_keys {

// Key indexes in the key's order: refusing a taken key as the find finds it,
// not unique, comparing case where the find does not.
inline const std::vector<std::string> kUserKeyIndexes = {
    "CREATE UNIQUE INDEX \"UserInfo__PrimaryKey\" ON \"UserInfo\" (\"userid\", \"CompCode\")",
    "CREATE INDEX \"UserInfo__PrimaryKey\" ON \"UserInfo\" (\"userid\", \"CompCode\")",
    "CREATE UNIQUE INDEX \"UserInfo__PrimaryKey\" ON \"UserInfo\" (\"userid\" COLLATE BINARY, \"CompCode\")",
};

// Replaces the users table's key index of the database by the one that keyIndex makes.
inline void ReplaceUserKeyIndex(CDaoDatabase& database, const std::string& keyIndex) {
  database.Execute("DROP INDEX \"UserInfo__PrimaryKey\"");
  database.Execute(keyIndex);
}

// Another letter case, an empty text for a stored blank: keys that the find
// finds; then a new key.
inline std::vector<CUserInfoRec> UserSaves() {
  struct Save {
    const char* userid;
    const char* compCode;
    const char* username;
  } saves[] = {{"Admin", "001", "first"},
               {"ADMIN", "001", "second"},
               {"U2", " ", "blank"},
               {"U2", "", "empty"},
               {"U3", "001", "third"}};
  std::vector<CUserInfoRec> users;
  for (const Save& save : saves) {
    CUserInfoRec& user = users.emplace_back();
    user.userid = save.userid;
    user.CompCode = save.compCode;
    user.username = save.username;
  }
  return users;
}

// "userid|CompCode|username" of the rows that UserSaves leaves, in the order of the rows.
inline const std::vector<std::string> kStoredUsers = {"Admin|001|second", "U2| |empty", "U3|001|third"};

}  // namespace likely_new_keys
