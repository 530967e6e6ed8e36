#include "db/AccountSets.h"

#include <stdexcept>
#include <string>

CAccountSets::CAccountSets(CChangeNotices* shared, const CAccountSetDb::LogWriter& writeLog) {
  for (int32_t n = 1; n <= kMaxAccountSets; ++n) {
    m_sets[n] = std::make_unique<CAccountSetDb>(n);
    if (shared) m_sets[n]->ShareChangeNotices(*shared);
    m_sets[n]->SetLogWriter(writeLog);
  }
}

CAccountSetDb* CAccountSets::Open(int32_t set) {
  if (set < 1 || set > kMaxAccountSets) return nullptr;
  CAccountSetDb& accountSet = *m_sets[set];
  if (!accountSet.IsOpen()) return nullptr;
  accountSet.KeepConnected();
  return &accountSet;
}

CAccountSetDb& CAccountSets::Connection(int32_t set) {
  if (set < 1 || set > kMaxAccountSets) throw std::out_of_range("no account set " + std::to_string(set));
  return *m_sets[set];
}
