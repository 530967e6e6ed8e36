#include "net/ServerThread.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <thread>
#include <vector>

#include "msg/TextHelpers.h"
#include "net/ConnectionLog.h"
#include "net/MainLoop.h"
#include "net/ServerEngine.h"

namespace {

constexpr int32_t kMaxPosts = 3;
constexpr std::string_view kAnswerReturn = "AnswerReturn";

}  // namespace

CServerThread::CServerThread(CServerEngine& engine, int connectedSocket, std::string peerAddress)
    : m_engine(engine),
      m_nWindow(engine.Settings().messageBlock),
      m_nLoginDeadlineMs(MonotonicMs() + engine.Settings().loginTimeoutMs),
      m_socket(this) {
  m_socket.Attach(connectedSocket);
  m_socket.SetPeerAddress(std::move(peerAddress));
  m_socket.SetFrameKey(engine.FrameKey());
  m_hWake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (m_hWake < 0) m_nWakeError = errno;
}

CServerThread::~CServerThread() {
  if (m_hWake >= 0) ::close(m_hWake);
}

std::string CServerThread::Start() {
  if (m_hWake < 0) return std::string("no event descriptor: ") + std::strerror(m_nWakeError);
  try {
    std::thread([this] {
      Run();
      CServerThreadList& threads = m_engine.Threads();
      delete this;
      threads.ThreadFinished();
    }).detach();
  } catch (const std::system_error& error) {
    return std::string("no thread: ") + error.what();
  }
  return "";
}

std::string CServerThread::GetStatus() {
  std::lock_guard guard(m_lock);
  return m_strStatus;
}

void CServerThread::SetStatus(std::string status) {
  std::lock_guard guard(m_lock);
  m_strStatus = std::move(status);
}

void CServerThread::SetMode(std::string mode) {
  std::lock_guard guard(m_lock);
  m_strMode = std::move(mode);
}

void CServerThread::Run() {
  while (!m_bEnded) {
    bool commandPosted = false;
    bool dataArrived = false;
    bool peerGone = false;
    WaitForEvents(commandPosted, dataArrived, peerGone);
    if (commandPosted) OnCommand();
    if (!m_bEnded && peerGone) EndConnection();
    if (!m_bEnded && dataArrived) {
      m_socket.ReceiveFrames();
      if (m_socket.PeerClosed()) EndConnection();
    }
    // A send error ends the connection as the client's close does.
    if (!m_bEnded && m_socket.SendFailed()) EndConnection();
    if (!m_bEnded && LoginOverdue()) {
      m_engine.ConnectionLog().Report("connection from " + m_socket.PeerAddress() + " closed: no login within " +
                                      FormatInt(m_engine.Settings().loginTimeoutMs) + " ms");
      EndConnection();
    }
  }
}

void CServerThread::WaitForEvents(bool& commandPosted, bool& dataArrived, bool& peerGone) {
  // While reading is paused the socket is still watched for the client's
  // close or reset, so that a client that leaves while held back does not
  // leave its connection behind.
  const bool reading = ReadingAllowed();
  const short socketEvents = reading ? POLLIN : POLLRDHUP;
  pollfd events[2] = {{m_hWake, POLLIN, 0}, {m_socket.Handle(), socketEvents, 0}};
  if (!(reading && PollAwake(events)) && ::poll(events, 2, PollTimeoutMs()) < 0) return;
  if (events[0].revents & POLLIN) {
    eventfd_t count = 0;
    eventfd_read(m_hWake, &count);
    commandPosted = true;
  }
  const short seen = events[1].revents;
  if (reading) dataArrived = (seen & (POLLIN | POLLHUP | POLLERR)) != 0;
  else peerGone = (seen & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

bool CServerThread::PollAwake(pollfd (&events)[2]) {
  CServerThreadList& threads = m_engine.Threads();
  if (!threads.TakeAwakePollPlace(*this)) return false;
  int seen = 0;
  SpinUntil(std::chrono::steady_clock::now() + threads.AwakePollTime(), [&] {
    seen = ::poll(events, 2, 0);
    return seen != 0 || !threads.AwakePollPays(*this);
  });
  threads.GiveBackAwakePollPlace();
  return seen > 0;
}

bool CServerThread::ReadingAllowed() {
  std::lock_guard guard(m_lock);
  if (m_requests.size() >= kMaxQueuedRequests) m_bReadingPaused = true;
  return !m_bReadingPaused;
}

int CServerThread::PollTimeoutMs() const {
  if (m_socket.IsLoggedIn()) return -1;
  int64_t left = m_nLoginDeadlineMs - MonotonicMs();
  return static_cast<int>(std::clamp<int64_t>(left, 0, INT_MAX));
}

bool CServerThread::LoginOverdue() const { return !m_socket.IsLoggedIn() && MonotonicMs() >= m_nLoginDeadlineMs; }

void CServerThread::QueueRequest(std::string_view text) {
  if (text == kAnswerReturn) {
    FlushReplies(true);
    return;
  }
  CMsgPacket packet;
  packet.FromText(text);
  {
    std::lock_guard guard(m_lock);
    m_requests.push_back(std::move(packet));
  }
  m_engine.Threads().MarkReady(this);
}

bool CServerThread::ProcessRequests() {
  std::vector<CMsgPacket>& packets = m_takenRequests;
  packets.clear();
  bool resumeReading = false;
  {
    std::lock_guard guard(m_lock);
    if (m_nUnsentReplyBytes >= kMaxUnsentReplyBytes) return false;
    while (!m_requests.empty() && packets.size() < kRequestsPerPass) {
      packets.push_back(std::move(m_requests.front()));
      m_requests.pop_front();
    }
    if (m_bReadingPaused && m_requests.size() <= kMaxQueuedRequests / 2) {
      m_bReadingPaused = false;
      resumeReading = true;
    }
  }
  if (resumeReading) PostCommand(" ");
  for (CMsgPacket& packet : packets) m_socket.OnMessage(packet);
  return HasRunnableRequests();
}

bool CServerThread::HasRunnableRequests() {
  std::lock_guard guard(m_lock);
  return !m_requests.empty() && m_nUnsentReplyBytes < kMaxUnsentReplyBytes;
}

bool CServerThread::TakesOthersMessages() {
  std::size_t unsent = 0;
  {
    std::lock_guard guard(m_lock);
    if (m_nUnsentReplyBytes < kMaxUnsentBytesForOthers) return true;
    if (m_bEndingUnread) return false;
    m_bEndingUnread = true;
    unsent = m_nUnsentReplyBytes;
  }
  m_engine.ConnectionLog().Report("connection from " + m_socket.PeerAddress() + " closed: its client left " +
                                  std::to_string(unsent) + " bytes unread");
  // The connection thread may be waiting for the client to take a send: the
  // shut socket fails that send, and the thread takes the command.
  ::shutdown(m_socket.Handle(), SHUT_RDWR);
  PostCommand("KK");
  return false;
}

std::size_t CServerThread::QueuedRequests() {
  std::lock_guard guard(m_lock);
  return m_requests.size();
}

std::size_t CServerThread::UnsentReplyBytes() {
  std::lock_guard guard(m_lock);
  return m_nUnsentReplyBytes;
}

void CServerThread::QueueReply(CMsgPacket& packet) { SendEncodedReply(EncodeReply(packet)); }

void CServerThread::SendEncodedReply(const CEncodedReply& reply) { SendEncodedReplies({&reply, 1}); }

void CServerThread::SendEncodedReplies(std::span<const CEncodedReply> replies) {
  const bool straight = m_engine.Threads().RepliesGoStraightOut();
  if (straight && replies.size() > 1 && SendAtOnce(replies)) return;
  // One by one, as far as the socket and the window let them out at once.
  for (const CEncodedReply& reply : replies) {
    if (!straight || !SendAtOnce({&reply, 1})) QueueEncodedReply(reply);
  }
}

void CServerThread::QueueEncodedReply(const CEncodedReply& reply) {
  {
    std::lock_guard guard(m_lock);
    m_nUnsentReplyBytes += reply.text->size();
    m_replies.push_back(reply);
  }
  WakeForReplies();
}

bool CServerThread::SendAtOnce(std::span<const CEncodedReply> replies) {
  if (!CGenSocket::FitOneWrite(replies)) return false;
  // The main thread never waits for the socket: while the connection thread
  // writes to it, the replies are queued behind what that thread sends.
  std::unique_lock sending(m_socket.SendLock(), std::try_to_lock);
  if (!sending.owns_lock()) return false;
  {
    std::lock_guard guard(m_lock);
    if (!m_replies.empty() || !m_strUnsentTail.empty()) return false;
    if (!TakeWindowFor(static_cast<int32_t>(replies.size()))) return false;
  }
  std::string_view rest = m_socket.SendTextFramesNoWait(replies);
  if (rest.empty()) return true;
  // The frame has begun: its rest goes out before anything else, from the
  // connection thread, and counts as unsent reply bytes until then.
  m_strUnsentTail.assign(rest);
  {
    std::lock_guard guard(m_lock);
    m_nUnsentReplyBytes += m_strUnsentTail.size();
  }
  WakeForReplies();
  return true;
}

void CServerThread::WakeForReplies() { m_engine.Threads().WakeForReplies(this); }

void CServerThread::SendQueuedRepliesOrWake() {
  std::unique_lock sending(m_socket.SendLock(), std::try_to_lock);
  if (!sending.owns_lock()) {
    PostCommand(" ");  // the connection thread is sending: it sends these too once woken
    return;
  }
  std::vector<CEncodedReply> batch;
  if (!TakeRepliesForOneWrite(batch)) {
    sending.unlock();
    PostCommand(" ");
    return;
  }
  if (batch.empty()) return;
  std::size_t taken = 0;
  for (const CEncodedReply& reply : batch) taken += reply.text->size();
  std::string_view rest = m_socket.SendTextFramesNoWait(batch);
  // The rest of a frame begun goes out first, from the connection thread.
  m_strUnsentTail.assign(rest);
  bool requestsRunnableAgain = false;
  {
    std::lock_guard guard(m_lock);
    requestsRunnableAgain = CountSentReplyBytes(taken, m_strUnsentTail.size());
  }
  sending.unlock();
  if (!rest.empty() || m_socket.SendFailed()) PostCommand(" ");
  // The main thread skipped this connection's requests while its replies
  // piled up: they may run again.
  if (requestsRunnableAgain) m_engine.Threads().MarkReadyUnlessLeaving(this);
}

bool CServerThread::TakeRepliesForOneWrite(std::vector<CEncodedReply>& batch) {
  std::lock_guard guard(m_lock);
  if (m_replies.empty() && m_strUnsentTail.empty()) return true;  // sent meanwhile
  // The rest of a frame, replies too long for one write and a window to
  // wait for are the connection thread's.
  if (!m_strUnsentTail.empty()) return false;
  batch.assign(m_replies.begin(), m_replies.end());
  if (!CGenSocket::FitOneWrite(batch) || !TakeWindowFor(static_cast<int32_t>(batch.size()))) {
    batch.clear();
    return false;
  }
  m_replies.clear();
  return true;
}

bool CServerThread::TakeWindowFor(int32_t count) {
  if (m_strMode == "N") return true;
  if (m_nSent + count > m_nWindow) return false;
  m_nSent += count;
  return true;
}

bool CServerThread::CountSentReplyBytes(std::size_t sent, std::size_t stillUnsent) {
  const bool wasHeldUp = m_nUnsentReplyBytes >= kMaxUnsentReplyBytes;
  m_nUnsentReplyBytes = m_nUnsentReplyBytes - sent + stillUnsent;
  return wasHeldUp && m_nUnsentReplyBytes < kMaxUnsentReplyBytes && !m_requests.empty();
}

void CServerThread::PostCommand(std::string_view command) {
  int32_t posted;
  {
    std::lock_guard guard(m_lock);
    posted = m_nPosted;
    if (posted < kMaxPosts) m_nPosted = posted + 1;
    if (command.size() > 1) m_strCommands.append(";").append(command);
  }
  if (posted < kMaxPosts) eventfd_write(m_hWake, 1);
}

void CServerThread::OnCommand() {
  std::string commands;
  {
    std::lock_guard guard(m_lock);
    m_nPosted = 0;
    commands.swap(m_strCommands);
  }
  FlushReplies(false);
  while (!commands.empty()) {
    if (CutToken(commands, ";") == "KK") {
      EndConnection();
      return;
    }
  }
}

void CServerThread::FlushReplies(bool windowReturned) {
  bool requestsRunnableAgain = false;
  {
    std::lock_guard sending(m_socket.SendLock());
    if (windowReturned) m_nSent = 0;
    std::string tail;
    std::vector<CEncodedReply> batch;
    bool requestReturnDue = false;
    // The bytes taken stay counted as unsent until they have gone out: while
    // a client that does not read holds up the send, they are held here.
    std::size_t taken = 0;
    {
      std::lock_guard guard(m_lock);
      taken = m_strUnsentTail.size();
      tail.swap(m_strUnsentTail);
      while (!m_replies.empty()) {
        if (m_strMode != "N") {
          if (m_nSent >= m_nWindow) {
            if (m_nSent == m_nWindow) {
              requestReturnDue = true;
              m_nSent = m_nWindow + 1;
            }
            break;
          }
          ++m_nSent;
        }
        taken += m_replies.front().text->size();
        batch.push_back(std::move(m_replies.front()));
        m_replies.pop_front();
      }
    }
    m_socket.SendBytes(tail);
    if (requestReturnDue) m_socket.SendRequestReturn();
    m_socket.SendTextFrames(batch);
    std::lock_guard guard(m_lock);
    requestsRunnableAgain = CountSentReplyBytes(taken, 0);
  }
  // The main thread skipped this connection's requests while its replies
  // piled up: they may run again.
  if (requestsRunnableAgain) m_engine.Threads().MarkReady(this);
}

void CServerThread::EndConnection() {
  if (m_bEnded) return;
  m_bEnded = true;
  SetStatus("D");
  m_engine.Threads().Remove(this);
  // Leaving the list means the main thread no longer reaches the socket, so
  // it can be closed and its name and account set read without a lock.
  m_socket.Close();
  std::string name = m_socket.m_strName;
  name.erase(0, name.find_first_not_of(" \t\r\n"));
  m_engine.MainLoop().PostUiText("22" + name + "," + FormatInt(m_socket.m_nSet));
}

std::string CServerThreadList::Add(CServerThread* thread) {
  {
    std::lock_guard guard(m_lock);
    m_threads.push_back(thread);
    m_listed.insert(thread);
  }
  {
    std::lock_guard guard(m_runningLock);
    ++m_nRunning;
  }
  std::string problem = thread->Start();
  if (problem.empty()) return problem;
  Remove(thread);
  delete thread;
  ThreadFinished();
  return problem;
}

void CServerThreadList::Remove(CServerThread* thread) {
  std::unique_lock guard(m_lock);
  m_threads.remove(thread);
  m_listed.erase(thread);
  std::erase(m_wakeDueServed, thread);
  std::erase(m_wakeDue, thread);
  thread->m_nWakesPending -= static_cast<int32_t>(std::erase(m_wakeHandedOver, thread));
  {
    std::lock_guard ready(m_readyLock);
    if (thread->m_bReady) std::erase(m_ready, thread);
    thread->m_bReady = false;
  }
  m_passEnded.wait(guard, [this, thread] {
    return !thread->m_bServedInPass && !(m_bPassServing && thread->Socket().IsLoggedIn()) &&
           thread->m_nWakesPending == 0;
  });
}

void CServerThreadList::KickUser(std::string_view userId, int32_t set) {
  std::lock_guard guard(m_lock);
  for (CServerThread* thread : m_threads) {
    if (thread->Socket().m_strName == userId && thread->Socket().m_nSet == set) thread->PostCommand("KK");
  }
}

void CServerThreadList::ForEachConnected(const std::function<void(CServerThread&)>& visit) {
  std::lock_guard guard(m_lock);
  for (CServerThread* thread : m_threads) {
    if (thread->GetStatus() == "W") visit(*thread);
  }
}

void CServerThreadList::MarkReady(CServerThread* thread) {
  bool newlyListed = false;
  ListReady(thread, newlyListed);
  // A thread already listed has had its wake-up sent; a thread listed again
  // by the main thread's pass is served in the pass that the loop posts.
  if (newlyListed) thread->Engine().MainLoop().PostUiText(" ");
}

void CServerThreadList::ListReady(CServerThread* thread, bool& newlyListed) {
  std::lock_guard ready(m_readyLock);
  newlyListed = !thread->m_bReady;
  if (!newlyListed) return;
  thread->m_bReady = true;
  m_ready.push_back(thread);
  m_bAnyReady.store(true, std::memory_order_release);
}

bool CServerThreadList::ProcessAllRequests(const CRequestHandlers& handlers) {
  m_bInPass = true;
  TakeReadyThreads();
  // The pass ends also when something in it throws: threads waiting to leave must not wait forever.
  struct PassEnd {
    CServerThreadList& list;
    ~PassEnd() { list.EndPass(); }
  } passEnd{*this};
  ++m_nPassNumber;
  PassCount count;
  bool more = false;
  bool begun = false;
  std::size_t served = 0;
  std::optional<std::chrono::steady_clock::time_point> waitUntil;
  int moreRounds = 0;
  bool takesMore = false;
  do {
    more = ServeFrom(served, handlers, begun, count) || more;
    served = m_passThreads.size();
    takesMore = begun && handlers.passTakesMore && handlers.passTakesMore();
  } while (takesMore && moreRounds++ < kPassMoreRounds &&
           (TakeMoreReadyThreads() || AwaitConnectionsOfLastPass(count, waitUntil)));
  m_nServedLastPass = count.served;
  m_bEndingPassThatTookMore = takesMore;
  m_bLastPassTookMore = takesMore;
  if (begun) {
    const bool awakePollsPay = takesMore && count.served <= kMaxAwakePollingThreads;
    m_nAwakePollPass.store(awakePollsPay ? m_nPassNumber : 0, std::memory_order_relaxed);
  }
  if (begun && handlers.passEnded) handlers.passEnded();
  return more;
}

bool CServerThreadList::ServeFrom(std::size_t first, const CRequestHandlers& handlers, bool& begun, PassCount& count) {
  bool more = false;
  // By index: a later round of the pass appends to the list.
  for (std::size_t i = first; i < m_passThreads.size(); ++i) {
    CServerThread* thread = m_passThreads[i];
    if (!BeginServing(thread)) {
      m_passThreads[i] = nullptr;
      continue;
    }
    if (!begun && handlers.passBegun) handlers.passBegun();
    begun = true;
    const uint64_t lastServed = thread->m_nLastPassServed.load(std::memory_order_relaxed);
    if (lastServed != m_nPassNumber) {
      ++count.served;
      if (lastServed + 1 == m_nPassNumber) ++count.servedLastPassToo;
      thread->m_nLastPassServed.store(m_nPassNumber, std::memory_order_relaxed);
    }
    if (thread->ProcessRequests()) more = ListAgain(thread) || more;
  }
  return more;
}

bool CServerThreadList::AwaitConnectionsOfLastPass(const PassCount& count,
                                                   std::optional<std::chrono::steady_clock::time_point>& waitUntil) {
  // Connections answered at the end of the last pass and not yet back are
  // most likely sending their next requests: a short wait lets them share
  // this pass's end instead of making a pass (and a commit) of their own.
  if (count.servedLastPassToo >= m_nServedLastPass) return false;
  if (!waitUntil) {
    waitUntil = std::chrono::steady_clock::now() +
                std::chrono::microseconds(m_nWaitForLastPassUs.load(std::memory_order_relaxed));
  }
  if (!SpinUntil(*waitUntil, [this] { return m_bAnyReady.load(std::memory_order_acquire); })) return false;
  return TakeMoreReadyThreads();
}

bool CServerThreadList::TakeAwakePollPlace(const CServerThread& thread) {
  if (!AwakePollPays(thread)) return false;
  if (m_nAwakePolling.fetch_add(1, std::memory_order_relaxed) < kMaxAwakePollingThreads) return true;
  GiveBackAwakePollPlace();
  return false;
}

void CServerThreadList::MarkReadyUnlessLeaving(CServerThread* thread) {
  if (ListAgain(thread)) thread->Engine().MainLoop().PostUiText(" ");
}

bool CServerThreadList::ListAgain(CServerThread* thread) {
  // Under the list lock, so that a thread whose Remove has begun (and taken
  // it off the ready list) is not listed again behind its back.
  std::lock_guard guard(m_lock);
  if (!m_listed.contains(thread)) return false;
  bool newlyListed = false;
  ListReady(thread, newlyListed);
  return true;
}

void CServerThreadList::TakeReadyThreads() {
  m_passThreads.clear();
  std::lock_guard ready(m_readyLock);
  m_passThreads.swap(m_ready);
  for (CServerThread* thread : m_passThreads) thread->m_bReady = false;
  m_bAnyReady.store(false, std::memory_order_relaxed);
}

bool CServerThreadList::TakeMoreReadyThreads() {
  std::lock_guard ready(m_readyLock);
  if (m_ready.empty()) return false;
  for (CServerThread* thread : m_ready) thread->m_bReady = false;
  m_passThreads.insert(m_passThreads.end(), m_ready.begin(), m_ready.end());
  m_ready.clear();
  m_bAnyReady.store(false, std::memory_order_relaxed);
  return true;
}

bool CServerThreadList::BeginServing(CServerThread* thread) {
  std::lock_guard guard(m_lock);
  // A thread that has left may be gone, so it is looked up before it is
  // touched. Should a new connection's thread sit at the same address, it is
  // a listed thread like any other and is served early, which does no harm.
  if (!m_listed.contains(thread) || thread->GetStatus() != "W") return false;
  thread->m_bServedInPass = true;
  m_bPassServing = true;
  return true;
}

void CServerThreadList::WakeForReplies(CServerThread* thread) {
  if (!m_bInPass) {
    thread->PostCommand(" ");
    return;
  }
  if (thread->m_bWakeDeferred) return;
  std::lock_guard guard(m_lock);
  // A thread that is leaving needs no wake-up, and Remove has taken it off
  // the list of those due one.
  if (!m_listed.contains(thread)) return;
  thread->m_bWakeDeferred = true;
  (thread->m_bServedInPass ? m_wakeDueServed : m_wakeDue).push_back(thread);
}

void CServerThreadList::EndPass() {
  m_bEndingPassThatTookMore = false;
  {
    std::lock_guard guard(m_lock);
    m_bInPass = false;
    m_bPassServing = false;
    HandWakesToWaker();
    for (CServerThread* thread : m_passThreads) {
      if (thread) thread->m_bServedInPass = false;
    }
  }
  m_passEnded.notify_all();
}

void CServerThreadList::HandWakesToWaker() {
  if (m_wakeDueServed.empty() && m_wakeDue.empty()) return;
  for (std::vector<CServerThread*>* due : {&m_wakeDueServed, &m_wakeDue}) {
    for (CServerThread* thread : *due) {
      thread->m_bWakeDeferred = false;
      ++thread->m_nWakesPending;
    }
    // Swapped when the wakers have taken everything, so that the buffers go round without allocating.
    if (m_wakeHandedOver.empty()) m_wakeHandedOver.swap(*due);
    else m_wakeHandedOver.insert(m_wakeHandedOver.end(), due->begin(), due->end());
    due->clear();
  }
  if (m_wakers.empty() && !StartWakers()) {
    // Without a waker the wake-ups go out from here, as the list is locked.
    for (CServerThread* thread : m_wakeHandedOver) {
      thread->PostCommand(" ");
      --thread->m_nWakesPending;
    }
    m_wakeHandedOver.clear();
    return;
  }
  m_wakesHanded.notify_one();
}

bool CServerThreadList::StartWakers() {
  try {
    while (m_wakers.size() < kWakerThreads) m_wakers.emplace_back([this] { RunWaker(); });
  } catch (const std::system_error&) {
    // Those that started serve alone.
  }
  return !m_wakers.empty();
}

void CServerThreadList::TakeShareOfWakes(std::vector<CServerThread*>& waking) {
  const std::size_t share = (m_wakeHandedOver.size() + m_wakers.size() - 1) / m_wakers.size();
  if (share >= m_wakeHandedOver.size()) {
    waking.swap(m_wakeHandedOver);
    return;
  }
  waking.assign(m_wakeHandedOver.end() - static_cast<std::ptrdiff_t>(share), m_wakeHandedOver.end());
  m_wakeHandedOver.resize(m_wakeHandedOver.size() - share);
  m_wakesHanded.notify_one();  // another waker takes the rest
}

void CServerThreadList::RunWaker() {
  std::vector<CServerThread*> waking;
  std::unique_lock guard(m_lock);
  for (;;) {
    m_wakesHanded.wait(guard, [this] { return m_bWakerEnding || !m_wakeHandedOver.empty(); });
    if (m_wakeHandedOver.empty()) return;
    TakeShareOfWakes(waking);
    // The list is free while the replies and wake-ups go out; each thread
    // stays alive meanwhile, as Remove waits for its pending wake-ups.
    guard.unlock();
    for (CServerThread* thread : waking) thread->SendQueuedRepliesOrWake();
    guard.lock();
    for (CServerThread* thread : waking) --thread->m_nWakesPending;
    waking.clear();
    m_passEnded.notify_all();
  }
}

CServerThreadList::~CServerThreadList() {
  {
    std::lock_guard guard(m_lock);
    m_bWakerEnding = true;
  }
  m_wakesHanded.notify_all();
  for (std::thread& waker : m_wakers) waker.join();
}

void CServerThreadList::EndAll() {
  {
    std::lock_guard guard(m_lock);
    for (CServerThread* thread : m_threads) thread->PostCommand("KK");
  }
  std::unique_lock running(m_runningLock);
  m_allEnded.wait(running, [this] { return m_nRunning == 0; });
}

int32_t CServerThreadList::Count() {
  std::lock_guard guard(m_lock);
  return static_cast<int32_t>(m_threads.size());
}

void CServerThreadList::ThreadFinished() {
  std::lock_guard guard(m_runningLock);
  if (--m_nRunning == 0) m_allEnded.notify_all();
}
