#pragma once
// The lines of the requests refused because their set is not open. While a
// set connects anew every request of its clients is refused, many a second:
// the first refusal of a set and cause is told, the later ones are counted,
// and their count is told when the set serves again, when the cause changes,
// or at most once a minute while it stays. Main thread.
#include <array>
#include <condition_variable>  // the clocks (<chrono> itself does not compile under the GBK character set)
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "db/AccountSets.h"

class CSetRefusals {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kCountEvery = std::chrono::minutes(1);
  // A line for the administrator; by default on stderr, as the lines of
  // other database errors.
  using LineWriter = std::function<void(std::string_view line)>;

  explicit CSetRefusals(LineWriter write = {});

  // A request refused by the error.
  void Refused(const CSetNotOpenError& error, Clock::time_point now = Clock::now());
  // A request of the set was served: the refusals not told yet are.
  void Served(int32_t set);

 private:
  struct Outage {
    std::string cause;  // the error's text; empty while the set serves
    int64_t untold = 0;
    Clock::time_point lastLine{};
  };
  void TellUntold(Outage& outage, std::string_view until);
  void Write(const std::string& cause, std::string_view outcome);

  LineWriter m_write;
  // Entry 0 stays empty.
  std::array<Outage, kMaxAccountSets + 1> m_outages;
};
