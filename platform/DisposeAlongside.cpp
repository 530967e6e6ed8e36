#include "platform/DisposeAlongside.h"

#include <deque>
#include <thread>

#include "platform/Locking.h"

namespace {

class CDisposalThread {
 public:
  CDisposalThread() : m_thread(&CDisposalThread::Run, this) {}
  ~CDisposalThread() {
    {
      CLockGuard<CMutex> lock(m_mutex);
      m_bStopping = true;
    }
    m_handed.SignalAll();
    m_thread.join();
  }
  CDisposalThread(const CDisposalThread&) = delete;
  CDisposalThread& operator=(const CDisposalThread&) = delete;

  void Hand(std::unique_ptr<CDisposable> disposed) EXCLUDES(m_mutex) {
    {
      CLockGuard<CMutex> lock(m_mutex);
      m_waiting.push_back(std::move(disposed));
    }
    m_handed.SignalAll();
  }

 private:
  // Destroys what was handed, outside the lock, until stopped with nothing left.
  void Run() EXCLUDES(m_mutex) {
    for (;;) {
      std::unique_ptr<CDisposable> next;
      {
        CLockGuard<CMutex> lock(m_mutex);
        while (m_waiting.empty() && !m_bStopping) m_handed.Wait(m_mutex);
        if (m_waiting.empty()) return;
        next = std::move(m_waiting.front());
        m_waiting.pop_front();
      }
      next.reset();
    }
  }

  CMutex m_mutex;
  CCondVar m_handed;
  std::deque<std::unique_ptr<CDisposable>> m_waiting GUARDED_BY(m_mutex);
  bool m_bStopping GUARDED_BY(m_mutex) = false;
  std::thread m_thread;  // last: it starts once the fields above are made
};

}  // namespace

void DisposeAlongside(std::unique_ptr<CDisposable> disposed) {
  static CDisposalThread disposal;
  disposal.Hand(std::move(disposed));
}
