#pragma once
// What the tests of the account sets' connects share: a wait for the tries
// under way to end.
#include <condition_variable>  // the clocks (<chrono> itself does not compile under the GBK character set)
#include <cstdint>

#include "db/AccountSets.h"

namespace testdb {

// Waits, as start-up does, until every try under way has ended, and hands
// them over; false when the set's try has not ended within a minute (a
// ceiling). The wait starts no try that a pause holds back.
inline bool AwaitTryEnd(CAccountSets& sets, int32_t set) {
  const auto ceiling = CAccountSets::Clock::now() + std::chrono::seconds(60);
  for (const StillConnecting& still : sets.AwaitConnects(ceiling, ceiling)) {
    if (still.set == set) return false;
  }
  return true;
}

}  // namespace testdb
