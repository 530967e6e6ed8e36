#pragma once
// What the tests of the account sets' connects share: a wait for a set's
// try under way to end.
#include <condition_variable>  // the clocks (<chrono> itself does not compile under the GBK character set)
#include <cstdint>
#include <thread>

#include "db/AccountSets.h"

namespace testdb {

// Polls the set's status until its try under way has ended; false when it
// has not within a minute (a ceiling). The status is asked at the clock's
// start, so that the poll itself starts no try that a pause holds back.
inline bool AwaitTryEnd(CAccountSets& sets, int32_t set) {
  const auto ceiling = CAccountSets::Clock::now() + std::chrono::seconds(60);
  while (sets.Status(set, CAccountSets::Clock::time_point{}).trying) {
    if (CAccountSets::Clock::now() > ceiling) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace testdb
