/*
 * Thins out the log lines about refused requests, keeping one outage record per account set.
 * Refused opens or extends a record, and Served closes it after telling what is still uncounted in
 * the log.
 */
#include "service/SetRefusals.h"

#include <utility>

#include "db/ChangeNotice.h"
#include "msg/TextHelpers.h"

CSetRefusals::CSetRefusals(LineWriter write) : m_write(std::move(write)) {}

void CSetRefusals::Refused(const CSetNotOpenError& error, Clock::time_point now) {
  const int32_t set = error.Set();
  if (set < 1 || set > kMaxAccountSets) {
    Write(error.what(), "request answered as failed");
    return;
  }
  Outage& outage = m_outages[set];
  if (outage.cause != error.what()) {
    // Must come before the cause is replaced, as the count is written with the old one.
    TellUntold(outage, "");
    outage.cause = error.what();
    outage.lastLine = now;
    Write(outage.cause, "request answered as failed, the set's next ones counted");
    return;
  }
  ++outage.untold;
  // Refusals at 0, 10 and 61 seconds: the first is written, the second counted, the third writes a
  // count of 2.
  if (now - outage.lastLine < kCountEvery) return;
  outage.lastLine = now;
  TellUntold(outage, "");
}

void CSetRefusals::Served(int32_t set) {
  if (set < 1 || set > kMaxAccountSets || m_outages[set].cause.empty()) return;
  TellUntold(m_outages[set], " before the set served again");
  m_outages[set] = {};
}

void CSetRefusals::TellUntold(Outage& outage, std::string_view until) {
  if (outage.untold == 0) return;
  Write(outage.cause, FormatInt(outage.untold) + " more requests answered as failed" + std::string(until));
  outage.untold = 0;
}

void CSetRefusals::Write(const std::string& cause, std::string_view outcome) {
  if (m_write) {
    m_write("database error, " + std::string(outcome) + ": " + cause);
    return;
  }
  ReportDatabaseError(CDbError(cause), outcome);
}
