#pragma once
// The main thread's event loop. All database work and every client request
// runs here, one at a time. The loop is fed by a queue: the notices of the
// connection threads (a wake-up for queued requests, or the logout of an
// ended connection), timer ticks and the administrator's console commands.
// Each notice takes the whole notice string, records the logouts in it and
// then makes one pass over the connections whose requests wait, each running
// a few of them; while requests remain, the loop posts itself another notice, so
// that timers and console commands take their turn between passes.
// <chrono> itself cannot be included under the GBK execution character set
// (it spells a unit with a character GBK lacks); the clocks come with
// <condition_variable>.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "msg/LogView.h"

// How long the main thread stays awake for the next event after one.
inline constexpr std::chrono::microseconds kSpinBeforeSleep{50};
// How long it stays awake after a pass whose replies waited for a commit:
// the clients answered send their next requests after their own wake-up,
// often later than kSpinBeforeSleep, and the main thread woken from its
// sleep would take them later still.
inline constexpr std::chrono::microseconds kSpinForExpectedRequests{300};

// Waits awake, without sleeping, until done() holds or the deadline has
// passed; whether done() held. Each turn tells the processor that it spins,
// which spares the core it shares with another thread.
template <typename Done>
bool SpinUntil(std::chrono::steady_clock::time_point deadline, Done done) {
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }
  return true;
}

class CMainLoop {
 public:
  // Marks a user logged off in an account set (active "N", exittime), or
  // leaves the row as it is where another connection still serves the
  // user there; false when that account set is not open, so nothing is
  // logged. Replaced by the
  // shell once the account sets exist; until then every set 1 to 19 counts
  // as open and nothing is written.
  using OfflineRecorder = std::function<bool(const std::string& userId, int32_t set)>;
  // Receives one whole log file entry (CR LF, stamp, three blanks, line).
  using LogFileWriter = std::function<void(std::string_view entry)>;
  using TimerHandler = std::function<void(unsigned timerId)>;
  // One pass over the connections whose requests wait, each running a few
  // of them; true when requests remain for another pass.
  using RequestPass = std::function<bool()>;

  // Any thread. Stores a notice longer than one byte and wakes the main
  // thread; a text of one byte or less only wakes it. Notices posted before
  // the main thread takes them are taken together by one event.
  void PostUiText(std::string_view text);
  // Any thread: a command to run on the main thread between request passes.
  void PostConsoleCommand(std::function<void()> command);
  void PostTimer(unsigned timerId);
  // Any thread: Run returns after the events queued before it.
  void Quit();

  // Main thread: ticks every interval until the loop ends.
  void SetTimer(unsigned timerId, std::chrono::milliseconds interval);
  void Run();
  // Main thread, inside a command that waits for the administrator: serves
  // events (requests, timers) until done() holds, as a modal dialog's loop
  // does. False when the loop was asked to quit meanwhile; Run then ends too.
  bool RunUntil(const std::function<bool()>& done);

  // Main thread: what one notice does.
  void OnUiMessage();
  // The logout of an ended connection: the installed recorder, then the
  // log line.
  void OnUserOffline(std::string_view text);
  // Main thread: the installed recorder alone, without the log line, for a
  // user that a connection no longer serves in the set while it goes on
  // serving elsewhere; what the recorder returns (true without one).
  bool RecordUserOffline(const std::string& userId, int32_t set);
  // Main thread: a line of the log into the log view and, stamped, into the log file.
  void WriteLogLine(std::string_view line);
  // Main thread: the log view. The lines of WriteLogLine (logins, logouts,
  // and the logins, requests and pushes that failed on an error) reach it and
  // the log file; those that start-up adds (the sets that opened) and a data
  // source's connection notices (lost, each failed reconnect, back) reach
  // the view alone.
  CLogView& LogView() { return m_logView; }

  void SetOfflineRecorder(OfflineRecorder recorder) { m_markOffline = std::move(recorder); }
  void SetLogFileWriter(LogFileWriter writer) { m_writeLogFile = std::move(writer); }
  void SetTimerHandler(TimerHandler handler) { m_onTimer = std::move(handler); }
  // Set by the server engine before the loop runs.
  void SetRequestPass(RequestPass pass) { m_runRequests = std::move(pass); }
  // Main thread: requests are expected soon; until the time that
  // SetSpinForExpectedRequests sets (kSpinForExpectedRequests unless set)
  // has passed, the loop waits for events awake.
  void ExpectRequestsSoon() {
    m_awakeUntil = std::chrono::steady_clock::now() +
                   std::chrono::microseconds(m_nSpinForExpectedRequestsUs.load(std::memory_order_relaxed));
  }
  // Any thread.
  void SetSpinForExpectedRequests(std::chrono::microseconds spin) {
    m_nSpinForExpectedRequestsUs.store(spin.count(), std::memory_order_relaxed);
  }
  // Any thread: how many times the main thread has slept for an event.
  uint64_t Sleeps() const { return m_nSleeps.load(std::memory_order_relaxed); }

 private:
  struct Event {
    enum class Kind { kNotice, kTimer, kCommand, kQuit } kind = Kind::kNotice;
    unsigned timerId = 0;
    std::function<void()> command;
  };
  struct Timer {
    unsigned id;
    std::chrono::milliseconds interval;
    std::chrono::steady_clock::time_point next;
  };

  bool RunOne();  // false on quit
  // Waits a moment, awake, for an event before the thread sleeps for one.
  void AwaitEventBriefly();
  void Push(Event event);
  void PostDueTimers();

  std::mutex m_appLock;  // guards m_strCommands and m_bNoticeQueued, never held with another lock
  std::string m_strCommands;
  bool m_bNoticeQueued = false;  // a notice event waits in the queue

  std::mutex m_queueLock;
  std::condition_variable m_queueChanged;
  std::deque<Event> m_events;
  std::atomic<std::size_t> m_nQueued{0};  // the events' count, read without the lock

  std::vector<Timer> m_timers;                         // main thread only
  std::chrono::steady_clock::time_point m_awakeUntil;  // main thread only
  std::atomic<int64_t> m_nSpinForExpectedRequestsUs{kSpinForExpectedRequests.count()};
  std::atomic<uint64_t> m_nSleeps{0};
  bool m_bQuitting = false;  // main thread only
  OfflineRecorder m_markOffline;
  LogFileWriter m_writeLogFile;
  TimerHandler m_onTimer;
  RequestPass m_runRequests;
  CLogView m_logView;
};

// The line that logs a logout: four blanks, the user id, four blanks, "离线".
std::string OfflineLogLine(std::string_view userId);
// The user id that the logout of a connection of that name records: the
// name without leading blanks and line ends (empty for a connection that no
// login named, whose end logs off the empty user id).
std::string LogoutNoticeUserId(std::string_view name);
// The notice that a connection's end posts (PostUiText) for the logout of
// its name in the set: "22", the user id, ",", the set. The notices are cut
// at ";" and the user id at its first ",": a user id is a client's text,
// so within it these two and "%" go as "%3B", "%2C" and "%25", which
// OnUserOffline turns back, and a name logs off whole and only itself.
std::string LogoutNotice(std::string_view name, int32_t set);
