#pragma once
// The registry of the account sets: the connections of sets 1 to 19 by
// number, made with the registry, each with its number and nothing open. The
// application owns one; a test owns one of its own.
//
// A set on a data source connects beside the thread that serves the clients
// (the serving thread): a source whose host takes the connection and never
// answers holds only its own set, not every client of every set. Its first
// open, and each connect in place of a lost connection, runs on a thread of
// its own; the set is handed to the serving thread once its connection
// stands, and until then it is not open: a login or request for it is
// answered at once, as for a set that is away.
#include <array>
#include <condition_variable>  // the clocks (<chrono> itself does not compile under the GBK character set)
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/AccountSetDb.h"

inline constexpr int kMaxAccountSets = 19;

// When a set's connect is tried again after a failed try: the first try is
// due at once; each failed try puts the next one a period after its end, the
// period doubling from the first to the longest.
class CReconnectBackoff {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kFirst = std::chrono::seconds(1);
  static constexpr Clock::duration kLongest = std::chrono::seconds(60);

  bool Due(Clock::time_point now) const { return now >= m_nextTry; }
  // Records a failed try that ended at now; gives the wait until the next one.
  Clock::duration Failed(Clock::time_point now);

 private:
  Clock::duration m_period = kFirst;
  Clock::time_point m_nextTry{};
};

// What a set is, as one question answers it.
enum class SetState {
  kOpen,        // serving
  kConnecting,  // on a data source that is being connected, or is tried again at its pause's end
  kClosed,      // named by the configuration, and not open in this run
  kNotNamed,    // not among the sets that the configuration names
};
struct SetStatus {
  SetState state = SetState::kNotNamed;
  CAccountSetDb* open = nullptr;  // the connection of an open set
  // Why a connecting or closed set is not open: the last try's failure,
  // "正在连接数据源" while a first try runs.
  std::string reason;
};

// A set whose try start-up's wait left under way: its source has not
// answered, or answered and the set's open has not ended (a lock, say).
struct StillConnecting {
  int32_t set = 0;
  bool answered = false;
};

// A set that a caller needs is not open: connecting (with the last try's
// failure), closed (with why), or not named. A database error, so that a
// request that meets it is answered as failed and a command tells it; its
// text is "套账N未打开: " and why.
class CSetNotOpenError : public CDbError {
 public:
  CSetNotOpenError(int32_t set, SetState state, const std::string& reason);
  int32_t Set() const { return m_nSet; }
  SetState State() const { return m_state; }
  // Why, without the set's name: for a line that names the set itself.
  const std::string& Reason() const { return m_strReason; }

 private:
  int32_t m_nSet;
  SetState m_state;
  std::string m_strReason;
};

class CAccountSets {
 public:
  using Clock = CAccountSetStore::Clock;
  // Runs a task on the serving thread; called from any thread.
  using Poster = std::function<void(std::function<void()> task)>;
  // One try of a set's connect, run beside the serving thread: the store,
  // ready to serve, and the line that tells its open in the log view; a
  // CDbError (or any exception) where it cannot be made, its text told. It
  // calls answered once the source has answered its connect.
  struct Connected {
    std::unique_ptr<CAccountSetStore> store;
    std::string openedLine;
  };
  using Connector = std::function<Connected(const std::function<void()>& answered)>;

  // The connections' saves announce their rows through shared when it is
  // given, else each through notices of its own; the registry's lines for
  // the administrator (a set's connect, lost, tried again, back) go to
  // writeLog. A finished connect is handed over through post, on the serving
  // thread; without a poster at the next Status or Open of the set.
  explicit CAccountSets(CChangeNotices* shared = nullptr, CAccountSetDb::LogWriter writeLog = {}, Poster post = {});
  ~CAccountSets();
  CAccountSets(const CAccountSets&) = delete;
  CAccountSets& operator=(const CAccountSets&) = delete;

  // The configuration names the sets 1 to count.
  void NameSets(int32_t count) { m_nNamed = count; }
  // A named set that could not be opened and stays closed in this run (its
  // file damaged or locked), with why.
  void MarkClosed(int32_t set, std::string reason);

  // What set n is. A need of the set: a set whose connection was lost
  // (outside a transaction) starts its connect in place, and a connecting
  // set whose pause has ended starts its next try; neither waits for it.
  SetStatus Status(int32_t set, Clock::time_point now = Clock::now());
  // The connection of set n when n is 1 to 19 and the set is open, else
  // nullptr: requests and commands for any other set are refused. A need of
  // the set, as Status.
  CAccountSetDb* Open(int32_t set, Clock::time_point now = Clock::now()) { return Status(set, now).open; }
  // The connection of set n for a caller that works on it: where the set is
  // not open, a CSetNotOpenError that names it and why, never a null that a
  // caller could read as "nothing to do". A need of the set, as Status.
  CAccountSetDb& Need(int32_t set, Clock::time_point now = Clock::now());

  // Opens set n on its data source beside the serving thread: the connect,
  // the tables the source lacks (created), every user marked logged off;
  // told in the log view once the set serves. A failed try is told (once
  // while its reason stays) and the next starts once its pause has ended:
  // at the pause's end through the poster, at the next need or at
  // StartDueConnects, whichever comes first.
  void ConnectDataSource(int32_t set, DataSourceLogin login);
  // The same with a try of its own making (tests).
  void ConnectAlongside(int32_t set, Connector connect);
  // Start-up: waits until every try under way has ended, but for a source
  // that has not answered by unanswered (a host that does not answer holds
  // nothing after it) and one that has by answered (a source that answered
  // and then stalls, on a lock say), and hands over the tries that have
  // ended: a set whose connection stands serves, a failure is told as at any
  // need. Gives the sets whose try is still under way, for the caller to tell.
  std::vector<StillConnecting> AwaitConnects(Clock::time_point unanswered, Clock::time_point answered);
  // Serving thread: hands over every set whose try has ended.
  void TakeFinishedConnects();
  // Serving thread (the minute tick, a pause's end): every set whose
  // connection was lost (outside a transaction) starts its new connection,
  // and every connecting set whose pause has ended its next try, as at a
  // need of it; neither waits for it.
  void StartDueConnects();

  // The connection of set n, open or not; n must be 1 to 19.
  CAccountSetDb& Connection(int32_t set);

 private:
  struct Try;
  struct PauseEnd;
  struct Connecting;
  // Starts the set's next try where none runs and its pause has ended.
  void StartDueTry(int32_t set, Clock::time_point now);
  // Hands over the set's try where it has ended: its store, or its failure
  // (told where it was not told last), and then its pause.
  void TakeFinished(int32_t set);
  // The body of a try's own thread.
  static void RunTry(const std::shared_ptr<Try>& attempt, const Connector& connect, const Poster& post,
                     const std::weak_ptr<CAccountSets*>& registry);
  // With a poster, a thread that sleeps through the set's pause and then has
  // the serving thread start the tries that are due.
  void WakeAtPauseEnd(Connecting& connecting, Clock::time_point due);
  static void AwaitPauseEnd(const std::shared_ptr<PauseEnd>& pause, Clock::time_point due, const Poster& post,
                            const std::weak_ptr<CAccountSets*>& registry);
  // A set whose store lost its connection connects anew in its place.
  void ReplaceLostConnection(int32_t set);
  // Keeps a store that a set gave up until the serving thread's event ends,
  // then drops it beside (DropRetiredStores, posted); without a poster, until
  // the registry ends.
  void RetireStore(std::unique_ptr<CAccountSetStore> store);
  void DropRetiredStores();
  void WriteLog(const std::string& line) const;

  // Entry 0 stays empty.
  std::array<std::unique_ptr<CAccountSetDb>, kMaxAccountSets + 1> m_sets;
  std::array<std::unique_ptr<Connecting>, kMaxAccountSets + 1> m_connecting;
  std::array<std::string, kMaxAccountSets + 1> m_closedReasons;
  std::vector<std::unique_ptr<CAccountSetStore>> m_retired;
  int32_t m_nNamed = 0;
  CAccountSetDb::LogWriter m_writeLog;
  Poster m_post;
  // What a posted hand-over finds: the registry while it lives.
  std::shared_ptr<CAccountSets*> m_self;
};

// What start-up tells of a set that opened, for the log view: which set, its
// file or data source, and whether its tables were found or created. A
// source's name comes from Tallyhost.cfg, whose values may hold control
// bytes: the caller cleans the line.
std::string SetOpenedLine(int32_t set, const std::string& source, bool fileCreated, int tablesCreated);
