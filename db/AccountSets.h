#pragma once
// The registry of the account sets: the connections of sets 1 to 19 by
// number, made with the registry, each with its number and nothing open. The
// application owns one; a test owns one of its own.
#include <array>
#include <cstdint>
#include <memory>

#include "db/AccountSetDb.h"

inline constexpr int kMaxAccountSets = 19;

class CAccountSets {
 public:
  // The connections' saves announce their rows through shared when it is
  // given, else each through notices of its own; their notices for the
  // administrator go to writeLog.
  explicit CAccountSets(CChangeNotices* shared = nullptr, const CAccountSetDb::LogWriter& writeLog = {});

  // The connection of account set n when n is 1 to 19 and the set is open,
  // else nullptr: requests and commands for any other set are refused. A set
  // whose data source was lost reconnects first when its back-off allows.
  CAccountSetDb* Open(int32_t set);

  // The connection of set n, open or not; n must be 1 to 19.
  CAccountSetDb& Connection(int32_t set);

 private:
  // Entry 0 stays empty.
  std::array<std::unique_ptr<CAccountSetDb>, kMaxAccountSets + 1> m_sets;
};
