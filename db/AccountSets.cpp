#include "db/AccountSets.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "db/OdbcStore.h"
#include "msg/LogView.h"
#include "msg/TextHelpers.h"

struct CAccountSets::LateOpen {
  std::function<void()> open;
  CReconnectBackoff backoff;
  std::string toldReason;  // the failure last told, so that a lasting one fills no log
};

CAccountSets::CAccountSets(CChangeNotices* shared, const CAccountSetDb::LogWriter& writeLog) : m_writeLog(writeLog) {
  for (int32_t n = 1; n <= kMaxAccountSets; ++n) {
    m_sets[n] = std::make_unique<CAccountSetDb>(n);
    if (shared) m_sets[n]->ShareChangeNotices(*shared);
    m_sets[n]->SetLogWriter(writeLog);
  }
}

CAccountSets::~CAccountSets() = default;

CAccountSetDb* CAccountSets::Open(int32_t set, CAccountSetStore::Clock::time_point now) {
  if (set < 1 || set > kMaxAccountSets) return nullptr;
  CAccountSetDb& accountSet = *m_sets[set];
  if (!accountSet.IsOpen()) TryLateOpen(set, now);
  if (!accountSet.IsOpen()) return nullptr;
  accountSet.KeepConnected(now);
  return &accountSet;
}

// Start-up's try has just failed: the next is due after the first pause.
void CAccountSets::OpenWhenItAnswers(int32_t set, std::function<void()> open, CAccountSetStore::Clock::time_point now) {
  auto late = std::make_unique<LateOpen>();
  late->open = std::move(open);
  late->backoff.Failed(now);
  Connection(set);  // the number is checked
  m_lateOpens[set] = std::move(late);
}

bool CAccountSets::WaitsToOpen(int32_t set) const {
  return set >= 1 && set <= kMaxAccountSets && m_lateOpens[set] != nullptr;
}

// The entry leaves its slot while its open runs, so that an Open of the set
// from inside it finds nothing to try.
void CAccountSets::TryLateOpen(int32_t set, CAccountSetStore::Clock::time_point now) {
  if (!m_lateOpens[set] || !m_lateOpens[set]->backoff.Due(now)) return;
  std::unique_ptr<LateOpen> late = std::move(m_lateOpens[set]);
  try {
    late->open();
  } catch (const std::exception& error) {
    m_sets[set]->Close();
    const auto wait = std::chrono::duration_cast<std::chrono::seconds>(late->backoff.Failed(now));
    if (m_writeLog && late->toldReason != error.what()) {
      late->toldReason = error.what();
      m_writeLog(CleanLogText("套账" + FormatInt(set) + " 打开失败，" + FormatInt(wait.count()) +
                              "秒后用到时再试: " + error.what()));
    }
    m_lateOpens[set] = std::move(late);
  }
}

CAccountSetDb& CAccountSets::Connection(int32_t set) {
  if (set < 1 || set > kMaxAccountSets) throw std::out_of_range("no account set " + std::to_string(set));
  return *m_sets[set];
}
