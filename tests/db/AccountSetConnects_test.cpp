// Sanitizer runs: address thread
// The registry's connects beside the thread that needs a set: a try that
// hangs holds nobody, the pause after a failed try counts from its end, one
// try runs at a time, start-up waits only for sources that answered, and the
// one question of a set's state.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "db/AccountSets.h"
#include "db/FileStore.h"
#include "platform/Dao.h"
#include "platform/DbTypes.h"
#include "support/ConnectTries.h"

namespace {

using testdb::AwaitTryEnd;

// An empty database file of the test's own in the system's temporary
// folder, removed with its companions when the test ends.
class CFreshDatabaseFile {
 public:
  explicit CFreshDatabaseFile(const std::string& name)
      : m_path((std::filesystem::temp_directory_path() / ("tally_connects_" + std::to_string(getpid()) + "_" + name))
                   .string()) {
    Remove();
    CDaoDatabase file;
    file.Create(m_path);
  }
  ~CFreshDatabaseFile() { Remove(); }
  CFreshDatabaseFile(const CFreshDatabaseFile&) = delete;
  CFreshDatabaseFile& operator=(const CFreshDatabaseFile&) = delete;
  const std::string& Path() const { return m_path; }

 private:
  void Remove() const {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(m_path + suffix);
  }
  std::string m_path;
};

// The serving thread's queue of a test: what the registry posts waits here
// until the test's thread runs it.
class CPostedTasks {
 public:
  CAccountSets::Poster Poster() {
    return [this](std::function<void()> task) {
      std::lock_guard hold(m_lock);
      m_tasks.push_back(std::move(task));
      m_posted.notify_all();
    };
  }
  // Runs what was posted, waiting up to a tenth of a second for a post.
  void RunPosted() {
    std::vector<std::function<void()>> tasks;
    {
      std::unique_lock wait(m_lock);
      m_posted.wait_for(wait, std::chrono::milliseconds(100), [&] { return !m_tasks.empty(); });
      tasks.swap(m_tasks);
    }
    for (const auto& task : tasks) task();
  }

 private:
  std::mutex m_lock;
  std::condition_variable m_posted;
  std::vector<std::function<void()>> m_tasks;
};

// A set whose connect runs beside the caller: a need of the set is answered
// at once while a try hangs; a failed try is told (once while its reason
// stays) and the next waits for its pause counted from the try's end, also
// where the try lasted longer than the pause; the try that succeeds hands the
// set over, told, and is the last. One try at a time, whoever needs the set.
TEST(AccountSets, ASetConnectsBesideItsUsersAndTriesAgainAfterThePauseFromATrysEnd) {
  const CFreshDatabaseFile file("late.mdb");
  const std::string& path = file.Path();
  std::vector<std::string> log;
  CAccountSets sets(nullptr, [&](std::string_view line) { log.emplace_back(line); });
  std::mutex lock;
  std::condition_variable changed;
  bool released = false, answers = false;
  std::atomic<int> tries{0}, running{0}, mostAtOnce{0};
  CAccountSets::Clock::time_point started, returned;
  sets.ConnectAlongside(3, [&](const std::function<void()>& answered) -> CAccountSets::Connected {
    const int now = ++running;
    mostAtOnce = std::max(mostAtOnce.load(), now);
    ++tries;
    std::unique_lock wait(lock);
    started = CAccountSets::Clock::now();
    changed.wait_for(wait, std::chrono::seconds(60), [&] { return released; });
    --running;
    returned = CAccountSets::Clock::now();
    if (!answers) throw CDbError("cannot connect\nto the source");
    answered();
    return {std::make_unique<CFileStore>(path), "套账3: opened the test file"};
  });

  for (int need = 0; need < 3; ++need) {
    const SetStatus status = sets.Status(3);
    EXPECT_EQ(status.state, SetState::kConnecting);
    EXPECT_EQ(status.reason, "正在连接数据源");
    EXPECT_EQ(sets.Open(3), nullptr);
  }
  // The first try lasts longer than the pause after it.
  for (bool longEnough = false; !longEnough;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::lock_guard hold(lock);
    longEnough = started != CAccountSets::Clock::time_point{} &&
                 CAccountSets::Clock::now() > started + std::chrono::milliseconds(1500);
  }
  {
    std::lock_guard hold(lock);
    EXPECT_FALSE(released) << "answered while the try hangs";
    released = true;
  }
  changed.notify_all();
  ASSERT_TRUE(AwaitTryEnd(sets, 3));
  const SetStatus failed = sets.Status(3, returned + std::chrono::milliseconds(999));
  EXPECT_EQ(failed.reason, "cannot connect to the source");
  ASSERT_TRUE(AwaitTryEnd(sets, 3));
  EXPECT_EQ(tries, 1) << "the pause counts from the try's end";
  EXPECT_EQ(log, (std::vector<std::string>{"套账3 打开失败，1秒后再试: cannot connect to the source"}));

  sets.Status(3, CAccountSets::Clock::now() + std::chrono::seconds(1));
  ASSERT_TRUE(AwaitTryEnd(sets, 3));
  EXPECT_EQ(tries, 2);
  EXPECT_EQ(log.size(), 1u) << "a failure that lasts is told once";

  answers = true;
  EXPECT_EQ(sets.Open(3, CAccountSets::Clock::now() + std::chrono::seconds(2)), nullptr) << "not waited for";
  ASSERT_TRUE(AwaitTryEnd(sets, 3));
  EXPECT_EQ(sets.Open(3), &sets.Connection(3));
  EXPECT_EQ(sets.Status(3).state, SetState::kOpen);
  EXPECT_EQ(tries, 3);
  EXPECT_EQ(mostAtOnce, 1);
  EXPECT_EQ(log.back(), "套账3: opened the test file");
  EXPECT_EQ(sets.Open(3, CAccountSets::Clock::now() + std::chrono::hours(1)), &sets.Connection(3));
  EXPECT_EQ(tries, 3) << "the try that succeeded was the last";
  sets.Connection(3).Close();
}

// What the one question answers of sets that are not open: named and closed
// with why, named with no reason kept, not named, out of range.
TEST(AccountSets, StatusTellsClosedAndUnnamedSets) {
  CAccountSets sets;
  sets.NameSets(3);
  sets.MarkClosed(2, "data2.mdb: locked");
  const struct {
    int32_t set;
    SetState state;
    std::string reason;
  } cases[] = {{2, SetState::kClosed, "data2.mdb: locked"},
               {3, SetState::kClosed, "原因不明"},
               {4, SetState::kNotNamed, ""},
               {0, SetState::kNotNamed, ""},
               {20, SetState::kNotNamed, ""}};
  for (const auto& c : cases) {
    const SetStatus status = sets.Status(c.set);
    EXPECT_EQ(status.state, c.state) << c.set;
    EXPECT_EQ(status.reason, c.reason) << c.set;
    EXPECT_EQ(status.open, nullptr) << c.set;
    try {
      sets.Need(c.set);
      ADD_FAILURE() << c.set << " was handed out though not open";
    } catch (const CSetNotOpenError& error) {
      EXPECT_EQ(error.State(), c.state) << c.set;
      const std::string why = c.reason.empty() ? "配置中没有这个套账" : c.reason;
      EXPECT_EQ(error.what(), "套账" + std::to_string(c.set) + "未打开: " + why);
    }
  }
}

// Start-up's wait: a source that answered is waited for to the end of its
// open, up to a bound of its own, one that has not answered only until the
// first deadline; a registry that ends while tries hang leaves them to their
// threads.
TEST(AccountSets, StartUpWaitsForASourceThatAnsweredAndNotForOneThatDoesNot) {
  const CFreshDatabaseFile file("answered.mdb");
  const std::string& path = file.Path();
  auto silent = std::make_shared<std::atomic<bool>>(false);
  {
    CAccountSets sets;
    std::atomic<bool> hasAnswered{false};
    sets.ConnectAlongside(1, [&](const std::function<void()>& answered) -> CAccountSets::Connected {
      answered();
      hasAnswered = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the tables, say
      return {std::make_unique<CFileStore>(path), "opened"};
    });
    while (!hasAnswered) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    sets.ConnectAlongside(2, [silent](const std::function<void()>&) -> CAccountSets::Connected {
      while (!*silent) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      throw CDbError("no answer");
    });
    const auto now = CAccountSets::Clock::now();
    const std::vector<StillConnecting> unanswered = sets.AwaitConnects(now, now + std::chrono::seconds(60));
    EXPECT_EQ(sets.Status(1).state, SetState::kOpen) << "waited for past the deadline: it answered";
    ASSERT_EQ(unanswered.size(), 1u);
    EXPECT_EQ(unanswered[0].set, 2);
    EXPECT_FALSE(unanswered[0].answered);
    EXPECT_EQ(sets.Status(2).reason, "正在连接数据源");

    std::atomic<bool> stallAnswered{false};
    sets.ConnectAlongside(3,
                          [silent, &stallAnswered](const std::function<void()>& answered) -> CAccountSets::Connected {
                            answered();
                            stallAnswered = true;
                            while (!*silent) std::this_thread::sleep_for(std::chrono::milliseconds(5));  // a lock, say
                            throw CDbError("stalled");
                          });
    while (!stallAnswered) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto later = CAccountSets::Clock::now();
    const std::vector<StillConnecting> still = sets.AwaitConnects(later, later + std::chrono::milliseconds(100));
    ASSERT_EQ(still.size(), 2u) << "an answered source that stalls is waited for to its own bound only";
    EXPECT_EQ(still[1].set, 3);
    EXPECT_TRUE(still[1].answered) << "told as a source that answered";
    EXPECT_FALSE(still[0].answered);
    sets.Connection(1).Close();
  }
  *silent = true;  // the abandoned tries end on their own threads
}

// Start-up's wait tells each failure once, as it hands the try over: one
// that ends within the wait is told then and is not among the sets still
// connecting; one that ends after it is told when a later need takes it.
TEST(AccountSets, StartUpTellsEachFailureOnce) {
  std::vector<std::string> log;
  CAccountSets sets(nullptr, [&](std::string_view line) { log.emplace_back(line); });
  std::atomic<bool> hasAnswered{false};
  auto released = std::make_shared<std::atomic<bool>>(false);  // outlives a registry that a failure ends early
  sets.ConnectAlongside(1, [&](const std::function<void()>& answered) -> CAccountSets::Connected {
    answered();
    hasAnswered = true;
    throw CDbError("the tables cannot be made");
  });
  sets.ConnectAlongside(2, [released](const std::function<void()>&) -> CAccountSets::Connected {
    while (!*released) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    throw CDbError("refused");
  });
  while (!hasAnswered) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const auto now = CAccountSets::Clock::now();
  const std::vector<StillConnecting> still = sets.AwaitConnects(now, now + std::chrono::seconds(60));
  *released = true;
  ASSERT_EQ(still.size(), 1u);
  EXPECT_EQ(still[0].set, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"套账1 打开失败，1秒后再试: the tables cannot be made"}));
  ASSERT_TRUE(AwaitTryEnd(sets, 2));
  for (int32_t set : {1, 2}) sets.Status(set, CAccountSets::Clock::time_point{});
  EXPECT_EQ(log, (std::vector<std::string>{"套账1 打开失败，1秒后再试: the tables cannot be made",
                                           "套账2 打开失败，1秒后再试: refused"}));
}

// A source that is back after an outage is connected at the end of the
// set's pause with no need of the set: woken by the pause's own end through
// the serving thread's queue, or, without a poster, by the minute tick. A
// registry that ends while another set pauses leaves nothing behind that
// posts.
TEST(AccountSets, ASourceBackAfterAnOutageIsConnectedWithoutANeed) {
  const CFreshDatabaseFile file("back.mdb");
  for (const bool withPoster : {true, false}) {
    SCOPED_TRACE(withPoster ? "the pause's end" : "the minute tick");
    CPostedTasks serving;
    std::atomic<int> tries{0};
    CAccountSets sets(nullptr, {}, withPoster ? serving.Poster() : CAccountSets::Poster{});
    sets.ConnectAlongside(3, [&](const std::function<void()>& answered) -> CAccountSets::Connected {
      if (++tries == 1) throw CDbError("the source is down");  // back for every later try
      answered();
      return {std::make_unique<CFileStore>(file.Path()), "opened"};
    });
    sets.ConnectAlongside(
        4, [](const std::function<void()>&) -> CAccountSets::Connected { throw CDbError("down for good"); });
    ASSERT_TRUE(AwaitTryEnd(sets, 3));
    EXPECT_EQ(tries, 1);
    const auto ceiling = CAccountSets::Clock::now() + std::chrono::seconds(60);
    while (!sets.Connection(3).IsOpen() && CAccountSets::Clock::now() < ceiling) {
      if (withPoster) {
        serving.RunPosted();
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        sets.StartDueConnects();
      }
    }
    EXPECT_TRUE(sets.Connection(3).IsOpen()) << "the source came back and no need asked for it";
    EXPECT_EQ(tries, 2);
    sets.Connection(3).Close();
  }
}

}  // namespace
