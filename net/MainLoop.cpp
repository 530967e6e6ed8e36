/*
 * Feeds one queue from many threads and drains it on the main thread, one event per RunOne call.
 * Notice texts do not travel in their event: PostUiText gathers them in m_strCommands, and
 * OnUiMessage takes the whole string, cuts it at ";" and hands each piece starting with "22" to
 * OnUserOffline. Timers are due times that RunOne turns into queued events before it waits.
 * LogoutNotice writes what OnUserOffline parses, so their format must change together.
 */
#include "net/MainLoop.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "msg/TextHelpers.h"

namespace {

constexpr int32_t kFirstSet = 1;
constexpr int32_t kLastSet = 19;

}  // namespace

std::string OfflineLogLine(std::string_view userId) { return "    " + CleanLogText(userId) + "    离线"; }

std::string LogoutNoticeUserId(std::string_view name) {
  const std::size_t first = name.find_first_not_of(" \t\r\n");
  // A name of blanks alone gives npos, on which substr would throw; it becomes the empty id.
  // Trailing blanks are kept.
  return std::string(first == std::string_view::npos ? std::string_view() : name.substr(first));
}

namespace {

// The bytes of a user id that a logout notice escapes, and their escapes.
// None is a GBK trail byte (those are 0x40 and above), so a byte walk finds
// only the characters themselves.
constexpr std::pair<char, std::string_view> kNoticeEscapes[] = {{'%', "%25"}, {',', "%2C"}, {';', "%3B"}};

// Goes once from left to right and never rescans its output, so "a%252Cb" gives "a%2Cb", not
// "a,b". A "%" that starts no listed escape stays as it is.
std::string UnescapeNoticeUserId(std::string_view text) {
  std::string userId;
  while (!text.empty()) {
    const auto escape = std::find_if(std::begin(kNoticeEscapes), std::end(kNoticeEscapes),
                                     [&](const auto& entry) { return text.starts_with(entry.second); });
    if (escape == std::end(kNoticeEscapes)) {
      userId += text.front();
      text.remove_prefix(1);
    } else {
      userId += escape->first;
      text.remove_prefix(escape->second.size());
    }
  }
  return userId;
}

}  // namespace

// The name "a,b;c" in set 3 gives "22a%2Cb%3Bc,3".
std::string LogoutNotice(std::string_view name, int32_t set) {
  std::string notice = "22";
  for (const char byte : LogoutNoticeUserId(name)) {
    const auto escape = std::find_if(std::begin(kNoticeEscapes), std::end(kNoticeEscapes),
                                     [&](const auto& entry) { return entry.first == byte; });
    if (escape == std::end(kNoticeEscapes)) {
      notice += byte;
    } else {
      notice += escape->second;
    }
  }
  return notice + "," + FormatInt(set);
}

void CMainLoop::PostUiText(std::string_view text) {
  {
    std::lock_guard guard(m_appLock);
    if (text.size() > 1) m_strCommands.append(";").append(text);
    // One waiting notice serves every poster: a client that floods the
    // server with requests cannot flood the event queue.
    if (m_bNoticeQueued) return;
    m_bNoticeQueued = true;
  }
  Push(Event{Event::Kind::kNotice, 0, {}});
}

void CMainLoop::PostConsoleCommand(std::function<void()> command) {
  Push({Event::Kind::kCommand, 0, std::move(command)});
}

void CMainLoop::PostTimer(unsigned timerId) { Push(Event{Event::Kind::kTimer, timerId, {}}); }

void CMainLoop::Quit() { Push(Event{Event::Kind::kQuit, 0, {}}); }

void CMainLoop::Push(Event event) {
  {
    std::lock_guard guard(m_queueLock);
    m_events.push_back(std::move(event));
    // Counted under the queue lock, together with the push. The count only ends the spin early;
    // RunOne looks at m_events itself before it takes anything.
    m_nQueued.fetch_add(1, std::memory_order_release);
  }
  m_queueChanged.notify_one();
}

void CMainLoop::SetTimer(unsigned timerId, std::chrono::milliseconds interval) {
  m_timers.push_back({timerId, interval, std::chrono::steady_clock::now() + interval});
}

void CMainLoop::PostDueTimers() {
  auto now = std::chrono::steady_clock::now();
  for (Timer& timer : m_timers) {
    if (timer.next > now) continue;
    PostTimer(timer.id);
    // Counted from now, not from the missed due time: a 100 ms timer found 350 ms late ticks once,
    // then again 100 ms later.
    timer.next = now + timer.interval;
  }
}

bool CMainLoop::RunOne() {
  PostDueTimers();
  Event event;
  AwaitEventBriefly();
  {
    std::unique_lock lock(m_queueLock);
    auto ready = [this] { return !m_events.empty(); };
    if (!ready()) m_nSleeps.fetch_add(1, std::memory_order_relaxed);
    if (m_timers.empty()) {
      m_queueChanged.wait(lock, ready);
    } else {
      auto next = m_timers.front().next;
      for (const Timer& timer : m_timers) next = std::min(next, timer.next);
      // A timer fell due with no event queued; the next RunOne call posts its tick.
      if (!m_queueChanged.wait_until(lock, next, ready)) return true;
    }
    event = std::move(m_events.front());
    m_events.pop_front();
    m_nQueued.fetch_sub(1, std::memory_order_relaxed);
  }
  // The queue lock is released here, so a handler may post events or serve further ones through
  // RunUntil.
  switch (event.kind) {
    case Event::Kind::kNotice: OnUiMessage(); break;
    case Event::Kind::kTimer:
      if (m_onTimer) m_onTimer(event.timerId);
      break;
    case Event::Kind::kCommand: event.command(); break;
    case Event::Kind::kQuit:
      // A RunUntil nested in a command may consume the quit event; the flag then ends the outer
      // Run as well.
      m_bQuitting = true;
      m_timers.clear();
      return false;
  }
  return true;
}

void CMainLoop::AwaitEventBriefly() {
  // A request that arrives while the thread would fall asleep is taken
  // without the sleep and the wake-up, which cost more than the request.
  SpinUntil(std::max(std::chrono::steady_clock::now() + kSpinBeforeSleep, m_awakeUntil),
            [this] { return m_nQueued.load(std::memory_order_acquire) != 0; });
}

void CMainLoop::Run() {
  m_bQuitting = false;
  while (!m_bQuitting && RunOne()) {
  }
}

// done() is tested only between events, so a change that posts none may go unnoticed until the
// next event or timer.
bool CMainLoop::RunUntil(const std::function<bool()>& done) {
  while (!done()) {
    if (m_bQuitting || !RunOne()) return false;
  }
  return true;
}

void CMainLoop::OnUiMessage() {
  std::string commands;
  {
    std::lock_guard guard(m_appLock);
    // Cleared in the same locked step as the swap: a text posted afterwards queues its own event
    // and is not left stranded.
    m_bNoticeQueued = false;
    commands.swap(m_strCommands);
  }
  while (!commands.empty()) {
    std::string command = CutToken(commands, ";");
    if (command.starts_with("22")) OnUserOffline(std::string_view(command).substr(2));
  }
  if (m_runRequests && m_runRequests()) PostUiText(" ");
}

void CMainLoop::OnUserOffline(std::string_view text) {
  std::string rest(text);
  // Cut first, unescaped after: "a%2Cb,3" gives the user "a,b" and set 3, while the reverse order
  // would split the id.
  std::string userId = UnescapeNoticeUserId(CutToken(rest, ","));
  int32_t set = ParseInt(CutToken(rest, ","));
  if (set < kFirstSet || set > kLastSet) return;
  if (!RecordUserOffline(userId, set)) return;
  WriteLogLine(OfflineLogLine(userId));
}

bool CMainLoop::RecordUserOffline(const std::string& userId, int32_t set) {
  return !m_markOffline || m_markOffline(userId, set);
}

void CMainLoop::WriteLogLine(std::string_view line) {
  m_logView.AppendLine(line);
  if (m_writeLogFile) m_writeLogFile("\r\n" + NowStamp() + "   " + std::string(line));
}
