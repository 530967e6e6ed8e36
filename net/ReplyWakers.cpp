#include "net/ReplyWakers.h"

#include <system_error>

void CReplyWakers::HandOver(std::vector<CScheduledConnection*>& first, std::vector<CScheduledConnection*>& then) {
  for (std::vector<CScheduledConnection*>* due : {&first, &then}) {
    for (CScheduledConnection* connection : *due) ++connection->Slot().wakesPending;
    // Swapped when the wakers have taken everything, so that the buffers go round without allocating.
    if (m_handedOver.empty()) m_handedOver.swap(*due);
    else m_handedOver.insert(m_handedOver.end(), due->begin(), due->end());
    due->clear();
  }
  if (m_threads.empty() && !Start()) {
    // Without a waker the wake-ups go out from here, as the list is locked.
    for (CScheduledConnection* connection : m_handedOver) {
      connection->PostCommand(" ");
      --connection->Slot().wakesPending;
    }
    m_handedOver.clear();
    return;
  }
  m_handed.notify_one();
}

void CReplyWakers::Forget(CScheduledConnection* connection) {
  connection->Slot().wakesPending -= static_cast<int32_t>(std::erase(m_handedOver, connection));
}

bool CReplyWakers::Start() {
  try {
    while (m_threads.size() < m_nCount) m_threads.emplace_back([this] { Run(); });
  } catch (const std::system_error&) {
    // Those that started serve alone.
  }
  return !m_threads.empty();
}

void CReplyWakers::TakeShare(std::vector<CScheduledConnection*>& waking) {
  const std::size_t share = (m_handedOver.size() + m_threads.size() - 1) / m_threads.size();
  if (share >= m_handedOver.size()) {
    waking.swap(m_handedOver);
    return;
  }
  waking.assign(m_handedOver.end() - static_cast<std::ptrdiff_t>(share), m_handedOver.end());
  m_handedOver.resize(m_handedOver.size() - share);
  m_handed.notify_one();  // another waker takes the rest
}

void CReplyWakers::Run() {
  std::vector<CScheduledConnection*> waking;
  CLockGuard guard(m_list.lock);
  for (;;) {
    while (!m_bEnding && m_handedOver.empty()) m_handed.wait(m_list.lock);
    if (m_handedOver.empty()) return;
    TakeShare(waking);
    // The list is free while the replies and wake-ups go out; each
    // connection stays alive meanwhile, as its leaving waits for its
    // pending wake-ups.
    m_list.lock.unlock();
    for (CScheduledConnection* connection : waking) connection->SendQueuedRepliesOrWake();
    m_list.lock.lock();
    for (CScheduledConnection* connection : waking) --connection->Slot().wakesPending;
    waking.clear();
    m_list.leaveMayProceed.notify_all();
  }
}

CReplyWakers::~CReplyWakers() {
  {
    CLockGuard guard(m_list.lock);
    m_bEnding = true;
  }
  m_handed.notify_all();
  // No pass runs any more, so no waker is started meanwhile.
  for (std::thread& thread : m_threads) thread.join();
}
