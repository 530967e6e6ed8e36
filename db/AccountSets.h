#pragma once
// The registry of the account sets: the connections of sets 1 to 19 by
// number, made with the registry, each with its number and nothing open. The
// application owns one; a test owns one of its own.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "db/AccountSetDb.h"

inline constexpr int kMaxAccountSets = 19;

class CAccountSets {
 public:
  // The connections' saves announce their rows through shared when it is
  // given, else each through notices of its own; their notices for the
  // administrator go to writeLog.
  explicit CAccountSets(CChangeNotices* shared = nullptr, const CAccountSetDb::LogWriter& writeLog = {});
  ~CAccountSets();

  // The connection of account set n when n is 1 to 19 and the set is open,
  // else nullptr: requests and commands for any other set are refused. A set
  // whose data source was lost reconnects first when its back-off allows;
  // one that waits to be opened (OpenWhenItAnswers) is tried first likewise.
  CAccountSetDb* Open(int32_t set, CAccountSetStore::Clock::time_point now = CAccountSetStore::Clock::now());

  // A set that start-up could not open because its data source did not
  // answer: open (which raises CDbError while it cannot) is tried again at a
  // later Open of the set, after the back-off of a lost connection's
  // reconnect; the first failed try is told in the log, and a later one
  // where its reason changed. The set serves once open ran.
  void OpenWhenItAnswers(int32_t set, std::function<void()> open,
                         CAccountSetStore::Clock::time_point now = CAccountSetStore::Clock::now());
  // Whether the set waits to be opened so.
  bool WaitsToOpen(int32_t set) const;

  // The connection of set n, open or not; n must be 1 to 19.
  CAccountSetDb& Connection(int32_t set);

 private:
  struct LateOpen;
  void TryLateOpen(int32_t set, CAccountSetStore::Clock::time_point now);

  // Entry 0 stays empty.
  std::array<std::unique_ptr<CAccountSetDb>, kMaxAccountSets + 1> m_sets;
  std::array<std::unique_ptr<LateOpen>, kMaxAccountSets + 1> m_lateOpens;
  CAccountSetDb::LogWriter m_writeLog;
};
