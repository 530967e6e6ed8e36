#include "db/AccountSets.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "db/OdbcStore.h"
#include "msg/LogView.h"
#include "msg/TextHelpers.h"
#include "platform/Locking.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"

namespace {

constexpr char kFirstTryReason[] = "正在连接数据源";

std::string SetName(int32_t set) { return "套账" + FormatInt(set); }

std::string Seconds(CReconnectBackoff::Clock::duration wait) {
  return FormatInt(std::chrono::duration_cast<std::chrono::seconds>(wait).count());
}

}  // namespace

CSetNotOpenError::CSetNotOpenError(int32_t set, SetState state, const std::string& reason)
    : CDbError(SetName(set) + "未打开: " + reason), m_nSet(set), m_state(state), m_strReason(reason) {}

CReconnectBackoff::Clock::duration CReconnectBackoff::Failed(Clock::time_point now) {
  const Clock::duration wait = m_period;
  m_nextTry = now + wait;
  m_period = std::min(m_period * 2, kLongest);
  return wait;
}

// One try of a set's connect: the thread that runs it writes its end here;
// the serving thread takes it. The try's thread is detached: a registry that
// ends first abandons the try, whose thread then drops what it made.
struct CAccountSets::Try {
  CMutex mutex;
  CCondVar changed;
  bool answered GUARDED_BY(mutex) = false;
  bool ended GUARDED_BY(mutex) = false;
  bool abandoned GUARDED_BY(mutex) = false;
  // The thread is handing the end to the serving thread's poster, which the
  // registry's end waits for.
  bool posting GUARDED_BY(mutex) = false;
  Connected result GUARDED_BY(mutex);
  std::string failure GUARDED_BY(mutex);
  Clock::time_point endedAt GUARDED_BY(mutex);

  void Answered() EXCLUDES(mutex) {
    {
      CLockGuard<CMutex> lock(mutex);
      answered = true;
    }
    changed.SignalAll();
  }
};

// The thread that sleeps through a set's pause: abandoned when the set no
// longer waits for that pause's end (it connected, it connects anew, the
// registry ends), and then it posts nothing.
struct CAccountSets::PauseEnd {
  CMutex mutex;
  CCondVar changed;
  bool abandoned GUARDED_BY(mutex) = false;
  // The thread is handing the wake to the serving thread's poster, which an
  // abandon waits for.
  bool posting GUARDED_BY(mutex) = false;

  void Abandon() EXCLUDES(mutex) {
    CLockGuard<CMutex> lock(mutex);
    abandoned = true;
    changed.SignalAll();
    while (posting) changed.Wait(mutex);
  }
};

// A set that connects: its first open, or a connect in place of a lost
// connection; at most one try at a time, the next after the last one's pause.
struct CAccountSets::Connecting {
  Connector connect;
  bool firstOpen = true;
  std::string dataSource;  // named in the lines of a connect in place of a lost one
  CReconnectBackoff backoff;
  std::shared_ptr<Try> running;
  std::shared_ptr<PauseEnd> pauseEnd;  // the wake at the end of the pause under way
  std::string failure;                 // the last try's, "" before one failed
  std::string toldFailure;             // the failure last told, so that a lasting one fills no log
  std::string toldWait;                // and the pause it was told with (a connect in place of a lost one)

  Connecting() = default;
  Connecting(const Connecting&) = delete;
  Connecting& operator=(const Connecting&) = delete;
  ~Connecting() {
    if (pauseEnd) pauseEnd->Abandon();
  }
};

void CAccountSets::RunTry(const std::shared_ptr<Try>& attempt, const Connector& connect, const Poster& post,
                          const std::weak_ptr<CAccountSets*>& registry) {
  Connected made;
  std::string failure;
  try {
    made = connect([&attempt] { attempt->Answered(); });
    if (!made.store) failure = "no connection was made";
  } catch (const std::exception& error) {
    failure = *error.what() ? error.what() : "cannot connect";
  } catch (...) {
    failure = "cannot connect";
  }
  {
    CLockGuard<CMutex> lock(attempt->mutex);
    if (attempt->abandoned) return;  // what was made goes with this thread
    attempt->result = std::move(made);
    attempt->failure = std::move(failure);
    attempt->endedAt = Clock::now();
    attempt->ended = true;
    attempt->posting = static_cast<bool>(post);
  }
  attempt->changed.SignalAll();
  if (!post) return;
  post([registry] {
    if (std::shared_ptr<CAccountSets*> self = registry.lock()) (*self)->TakeFinishedConnects();
  });
  {
    CLockGuard<CMutex> lock(attempt->mutex);
    attempt->posting = false;
  }
  attempt->changed.SignalAll();
}

void CAccountSets::AwaitPauseEnd(const std::shared_ptr<PauseEnd>& pause, Clock::time_point due, const Poster& post,
                                 const std::weak_ptr<CAccountSets*>& registry) {
  {
    CLockGuard<CMutex> lock(pause->mutex);
    while (!pause->abandoned && Clock::now() < due) pause->changed.WaitUntil(pause->mutex, due);
    if (pause->abandoned) return;
    pause->posting = true;
  }
  post([registry] {
    if (std::shared_ptr<CAccountSets*> self = registry.lock()) (*self)->StartDueConnects();
  });
  {
    CLockGuard<CMutex> lock(pause->mutex);
    pause->posting = false;
  }
  pause->changed.SignalAll();
}

namespace {

// A set's first open on its data source: its store, the tables the source
// lacks, every user logged off.
CAccountSets::Connected OpenOnDataSource(int32_t set, const DataSourceLogin& login,
                                         const std::function<void()>& answered) {
  auto store = std::make_unique<COdbcStore>(login);
  answered();
  const int created = CreateMissingTables(store->Database(), RecordSchemas());
  CAccountSetDb::LogOffEveryoneIn(*store);
  return {std::move(store), CleanLogText(SetOpenedLine(set, "the data source " + login.dataSource, false, created))};
}

}  // namespace

CAccountSets::CAccountSets(CChangeNotices* shared, CAccountSetDb::LogWriter writeLog, Poster post)
    : m_writeLog(std::move(writeLog)), m_post(std::move(post)), m_self(std::make_shared<CAccountSets*>(this)) {
  for (int32_t n = 1; n <= kMaxAccountSets; ++n) {
    m_sets[n] = std::make_unique<CAccountSetDb>(n);
    if (shared) m_sets[n]->ShareChangeNotices(*shared);
  }
}

CAccountSets::~CAccountSets() {
  m_self.reset();
  for (auto& connecting : m_connecting) {
    if (connecting && connecting->running) {
      Try& attempt = *connecting->running;
      CLockGuard<CMutex> lock(attempt.mutex);
      attempt.abandoned = true;
      while (attempt.posting) attempt.changed.Wait(attempt.mutex);
    }
    connecting.reset();  // a pause's wake is abandoned before the poster goes
  }
}

void CAccountSets::MarkClosed(int32_t set, std::string reason) {
  Connection(set);  // the number is checked
  m_closedReasons[set] = std::move(reason);
}

SetStatus CAccountSets::Status(int32_t set, Clock::time_point now) {
  SetStatus status;
  if (set < 1 || set > kMaxAccountSets) return status;
  TakeFinished(set);
  CAccountSetDb& accountSet = *m_sets[set];
  if (accountSet.LostOutsideTransaction()) ReplaceLostConnection(set);
  if (accountSet.IsOpen()) {
    status.state = SetState::kOpen;
    status.open = &accountSet;
  } else if (m_connecting[set]) {
    StartDueTry(set, now);
    const Connecting& connecting = *m_connecting[set];
    status.state = SetState::kConnecting;
    status.reason = connecting.failure.empty() ? kFirstTryReason : connecting.failure;
  } else if (!m_closedReasons[set].empty() || set <= m_nNamed) {
    status.state = SetState::kClosed;
    status.reason = m_closedReasons[set].empty() ? "原因不明" : m_closedReasons[set];
  }
  return status;
}

CAccountSetDb& CAccountSets::Need(int32_t set, Clock::time_point now) {
  const SetStatus status = Status(set, now);
  if (status.open) return *status.open;
  throw CSetNotOpenError(set, status.state, status.state == SetState::kNotNamed ? "配置中没有这个套账" : status.reason);
}

void CAccountSets::ConnectDataSource(int32_t set, DataSourceLogin login) {
  ConnectAlongside(set, [set, login = std::move(login)](const std::function<void()>& answered) {
    return OpenOnDataSource(set, login, answered);
  });
}

void CAccountSets::ConnectAlongside(int32_t set, Connector connect) {
  Connection(set).Close();  // the number is checked
  auto connecting = std::make_unique<Connecting>();
  connecting->connect = std::move(connect);
  m_closedReasons[set].clear();
  m_connecting[set] = std::move(connecting);
  StartDueTry(set, Clock::now());
}

// What the wait finds is what it hands over and gives back: a try that
// ends after it is taken at a later need or post, and told then, once.
std::vector<StillConnecting> CAccountSets::AwaitConnects(Clock::time_point unanswered, Clock::time_point answered) {
  std::vector<StillConnecting> still;
  for (int32_t set = 1; set <= kMaxAccountSets; ++set) {
    if (!m_connecting[set] || !m_connecting[set]->running) continue;
    Try& attempt = *m_connecting[set]->running;
    {
      CLockGuard<CMutex> lock(attempt.mutex);
      for (;;) {
        const Clock::time_point deadline = attempt.answered ? answered : unanswered;
        if (attempt.ended || Clock::now() >= deadline) break;
        attempt.changed.WaitUntil(attempt.mutex, deadline);
      }
      if (!attempt.ended) still.push_back({set, attempt.answered});
    }
    TakeFinished(set);
  }
  return still;
}

void CAccountSets::TakeFinishedConnects() {
  for (int32_t set = 1; set <= kMaxAccountSets; ++set) TakeFinished(set);
}

void CAccountSets::StartDueConnects() {
  for (int32_t set = 1; set <= kMaxAccountSets; ++set) {
    if (m_sets[set]->IsOpen() || m_connecting[set]) Status(set);
  }
}

void CAccountSets::StartDueTry(int32_t set, Clock::time_point now) {
  Connecting& connecting = *m_connecting[set];
  if (connecting.running || !connecting.backoff.Due(now)) return;
  auto attempt = std::make_shared<Try>();
  try {
    std::thread(RunTry, attempt, connecting.connect, m_post, std::weak_ptr<CAccountSets*>(m_self)).detach();
  } catch (const std::system_error& error) {
    CLockGuard<CMutex> lock(attempt->mutex);
    attempt->failure = std::string("cannot start a connect: ") + error.what();
    attempt->endedAt = now;
    attempt->ended = true;
  }
  connecting.running = std::move(attempt);
}

void CAccountSets::TakeFinished(int32_t set) {
  if (!m_connecting[set] || !m_connecting[set]->running) return;
  Connecting& connecting = *m_connecting[set];
  Connected made;
  Clock::time_point endedAt;
  {
    Try& attempt = *connecting.running;
    CLockGuard<CMutex> lock(attempt.mutex);
    if (!attempt.ended) return;
    made = std::move(attempt.result);
    connecting.failure = CleanLogText(attempt.failure);
    endedAt = attempt.endedAt;
  }
  connecting.running.reset();
  if (made.store) {
    m_sets[set]->AdoptStore(std::move(made.store));
    WriteLog(made.openedLine);
    m_connecting[set].reset();
    return;
  }
  const Clock::duration pause = connecting.backoff.Failed(endedAt);
  const std::string wait = Seconds(pause);
  // A connect in place of a lost one tells each failed try while its pause
  // grows; once the pause is at its longest, a failure that lasts is told no
  // more, so that an outage of hours leaves the log view its logins.
  if (!connecting.firstOpen) {
    if (connecting.toldFailure != connecting.failure || connecting.toldWait != wait) {
      connecting.toldFailure = connecting.failure;
      connecting.toldWait = wait;
      WriteLog(SetName(set) + " 数据源 " + connecting.dataSource + " 重新连接失败，" + wait +
               "秒后再试: " + connecting.failure);
    }
  } else if (connecting.toldFailure != connecting.failure) {
    connecting.toldFailure = connecting.failure;
    WriteLog(SetName(set) + " 打开失败，" + wait + "秒后再试: " + connecting.failure);
  }
  WakeAtPauseEnd(connecting, endedAt + pause);
}

void CAccountSets::WakeAtPauseEnd(Connecting& connecting, Clock::time_point due) {
  if (!m_post) return;  // the next need or StartDueConnects starts the try
  if (connecting.pauseEnd) connecting.pauseEnd->Abandon();
  auto pause = std::make_shared<PauseEnd>();
  try {
    std::thread(AwaitPauseEnd, pause, due, m_post, std::weak_ptr<CAccountSets*>(m_self)).detach();
  } catch (const std::system_error&) {
    return;  // no thread to wait on: the minute tick starts the try
  }
  connecting.pauseEnd = std::move(pause);
}

// The request that met the loss has failed; the users' log-on marks stay as
// they are.
void CAccountSets::ReplaceLostConnection(int32_t set) {
  std::unique_ptr<CAccountSetStore> lost = m_sets[set]->ReleaseStore();
  const DataSourceLogin login = *lost->SourceLogin();
  RetireStore(std::move(lost));
  auto connecting = std::make_unique<Connecting>();
  connecting->firstOpen = false;
  connecting->dataSource = CleanLogText(login.dataSource);
  const std::string back = SetName(set) + " 数据源 " + connecting->dataSource + " 已重新连接";
  connecting->connect = [login, back](const std::function<void()>& answered) -> Connected {
    auto store = std::make_unique<COdbcStore>(login);
    answered();
    return {std::move(store), back};
  };
  WriteLog(SetName(set) + " 数据源 " + connecting->dataSource + " 连接中断，正在重新连接");
  m_connecting[set] = std::move(connecting);
}

// The caller's event may still hold the store's cursors and statements (a
// need of the set from inside a request on it): the store is kept until the
// serving thread has ended that event, then dropped on a thread of its own,
// since its disconnect may wait on the host.
void CAccountSets::RetireStore(std::unique_ptr<CAccountSetStore> store) {
  m_retired.push_back(std::move(store));
  if (!m_post) return;
  m_post([registry = std::weak_ptr<CAccountSets*>(m_self)] {
    if (std::shared_ptr<CAccountSets*> self = registry.lock()) (*self)->DropRetiredStores();
  });
}

void CAccountSets::DropRetiredStores() {
  if (m_retired.empty()) return;
  std::vector<std::unique_ptr<CAccountSetStore>> dropped = std::move(m_retired);
  m_retired.clear();
  try {
    std::thread([stores = std::move(dropped)]() mutable { stores.clear(); }).detach();
  } catch (const std::system_error&) {
    // No thread to drop them on: they go with this scope.
  }
}

void CAccountSets::WriteLog(const std::string& line) const {
  if (m_writeLog) m_writeLog(CleanLogText(line));
}

CAccountSetDb& CAccountSets::Connection(int32_t set) {
  if (set < 1 || set > kMaxAccountSets) throw std::out_of_range("no account set " + std::to_string(set));
  return *m_sets[set];
}

std::string SetOpenedLine(int32_t set, const std::string& source, bool fileCreated, int tablesCreated) {
  const std::string prefix = SetName(set) + ": ";
  const int all = static_cast<int>(RecordSchemas().size());
  const std::string total = FormatInt(all);
  if (fileCreated) return prefix + "created " + source + " and its " + total + " tables";
  std::string tables = tablesCreated == 0     ? "its " + total + " tables found"
                       : tablesCreated == all ? "its " + total + " tables created"
                                              : FormatInt(all - tablesCreated) + " of its " + total +
                                                    " tables found, " + FormatInt(tablesCreated) + " created";
  return prefix + "opened " + source + ", " + tables;
}
