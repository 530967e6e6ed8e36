#pragma once
// Locks that the compiler checks. Under clang with -Wthread-safety the
// attributes below let the compiler prove that a field marked GUARDED_BY(lock)
// is only touched with that lock held, that a function marked REQUIRES(lock)
// is only called with it held, and that every lock taken is given back; under
// other compilers they are empty and the types are thin wrappers of the
// standard ones. Write the lock rules of a class with these instead of prose.
#include <atomic>
#include <cassert>
#include <condition_variable>
#include <mutex>
#include <thread>

#if defined(__clang__)
#define TALLY_THREAD_ATTRIBUTE(x) __attribute__((x))
#else
#define TALLY_THREAD_ATTRIBUTE(x)
#endif

#define CAPABILITY(name) TALLY_THREAD_ATTRIBUTE(capability(name))
#define SCOPED_CAPABILITY TALLY_THREAD_ATTRIBUTE(scoped_lockable)
#define GUARDED_BY(lock) TALLY_THREAD_ATTRIBUTE(guarded_by(lock))
#define PT_GUARDED_BY(lock) TALLY_THREAD_ATTRIBUTE(pt_guarded_by(lock))
#define REQUIRES(...) TALLY_THREAD_ATTRIBUTE(requires_capability(__VA_ARGS__))
#define EXCLUDES(...) TALLY_THREAD_ATTRIBUTE(locks_excluded(__VA_ARGS__))
#define ACQUIRE(...) TALLY_THREAD_ATTRIBUTE(acquire_capability(__VA_ARGS__))
#define RELEASE(...) TALLY_THREAD_ATTRIBUTE(release_capability(__VA_ARGS__))
#define TRY_ACQUIRE(...) TALLY_THREAD_ATTRIBUTE(try_acquire_capability(__VA_ARGS__))
#define ASSERT_CAPABILITY(x) TALLY_THREAD_ATTRIBUTE(assert_capability(x))
#define RETURN_CAPABILITY(x) TALLY_THREAD_ATTRIBUTE(lock_returned(x))
#define NO_THREAD_SAFETY_ANALYSIS TALLY_THREAD_ATTRIBUTE(no_thread_safety_analysis)

// A standard mutex the analysis knows (std::mutex or std::recursive_mutex;
// a recursive one taken again by the thread that holds it is held until as
// many unlocks). lock/unlock/try_lock keep the standard names, so that a
// std::condition_variable_any waits on it.
template <typename StdMutex>
class CAPABILITY("mutex") CLockable {
 public:
  CLockable() = default;
  CLockable(const CLockable&) = delete;
  CLockable& operator=(const CLockable&) = delete;

  void lock() ACQUIRE() { m_mutex.lock(); }
  void unlock() RELEASE() { m_mutex.unlock(); }
  bool try_lock() TRY_ACQUIRE(true) { return m_mutex.try_lock(); }
  // The standard mutex itself, for a condition variable's wait.
  StdMutex& Native() { return m_mutex; }

 private:
  StdMutex m_mutex;
};
using CMutex = CLockable<std::mutex>;
using CRecursiveMutex = CLockable<std::recursive_mutex>;

// Holds a lock for its scope.
template <typename Mutex>
class SCOPED_CAPABILITY CLockGuard {
 public:
  explicit CLockGuard(Mutex& mutex) ACQUIRE(mutex) : m_mutex(mutex) { m_mutex.lock(); }
  ~CLockGuard() RELEASE() { m_mutex.unlock(); }
  CLockGuard(const CLockGuard&) = delete;
  CLockGuard& operator=(const CLockGuard&) = delete;

 private:
  Mutex& m_mutex;
};

// A condition variable waited on with a CMutex held; the wait gives the lock
// back while it sleeps and holds it again when it returns. The caller loops
// on its condition, so that the condition is read under the lock where the
// analysis sees it.
class CCondVar {
 public:
  CCondVar() = default;
  CCondVar(const CCondVar&) = delete;
  CCondVar& operator=(const CCondVar&) = delete;

  void Wait(CMutex& mutex) REQUIRES(mutex) {
    std::unique_lock<std::mutex> lock(mutex.Native(), std::adopt_lock);
    m_condition.wait(lock);
    lock.release();
  }
  // The same, waking at deadline at the latest.
  template <class Clock, class Duration>
  void WaitUntil(CMutex& mutex, const std::chrono::time_point<Clock, Duration>& deadline) REQUIRES(mutex) {
    std::unique_lock<std::mutex> lock(mutex.Native(), std::adopt_lock);
    m_condition.wait_until(lock, deadline);
    lock.release();
  }
  void SignalAll() { m_condition.notify_all(); }

 private:
  std::condition_variable m_condition;
};

// Fields that only one thread may touch (the main thread's, say) carry no
// lock; in a debug build this checks that they are touched from that thread
// only: the first thread that calls Check owns them from then on.
class COwningThread {
 public:
  void Check() {
#ifndef NDEBUG
    const std::thread::id caller = std::this_thread::get_id();
    std::thread::id expected;
    if (!m_owner.compare_exchange_strong(expected, caller)) {
      assert(expected == caller && "a field of one thread touched from another");
    }
#endif
  }

 private:
#ifndef NDEBUG
  std::atomic<std::thread::id> m_owner{};
#endif
};
