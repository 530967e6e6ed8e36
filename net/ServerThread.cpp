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
#include "net/ServerSettings.h"
#include "net/ThreadList.h"

namespace {

constexpr int32_t kMaxPosts = 3;
constexpr std::string_view kAnswerReturn = "AnswerReturn";
// How long a kicked connection's last sends may wait for its client to read.
constexpr int kLastSendsMs = 3000;

// "AD"/"EDB": the client turns its flow-control window off for good.
bool TurnsWindowOff(const CMsgPacket& packet) { return packet.msgtype == "AD" && packet.msgcode == "EDB"; }

}  // namespace

CServerThread::CServerThread(const CConnectionContext& context, int connectedSocket, std::string peerAddress)
    : m_context(context),
      m_nWindow(context.settings.messageBlock),
      m_nFirstFrameDeadlineMs(MonotonicMs() + context.settings.firstFrameTimeoutMs),
      m_socket(this) {
  m_socket.Attach(connectedSocket);
  m_socket.SetPeerAddress(std::move(peerAddress));
  m_socket.SetFrameKey(context.frameKey);
  m_hWake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (m_hWake < 0) m_nWakeError = errno;
}

CServerThread::~CServerThread() {
  if (m_hWake >= 0) ::close(m_hWake);
}

std::string CServerThread::Start() {
  if (m_hWake < 0) return std::string("no event descriptor: ") + std::strerror(m_nWakeError);
  // Without it a kick could not end a send that waits for a client that
  // stopped reading.
  if (!m_socket.SendWaitsCanBeLimited()) return "no event descriptor for the sends";
  try {
    std::thread([this] {
      Run();
      // The main thread may still name the connection (a change message's
      // audience, say): the list has it deleted where nothing does.
      m_context.threads.Ended(this);
    }).detach();
  } catch (const std::system_error& error) {
    return std::string("no thread: ") + error.what();
  }
  return "";
}

void CServerThread::ReleaseAfterEnd() {
  m_socket.ReleaseAfterClose();
  std::deque<std::string>().swap(m_heldRequests);
  // Taken out under the locks, freed after them.
  std::string tail;
  std::deque<CMsgPacket> requests;
  std::deque<CEncodedReply> replies, heldBehindStream;
  std::string commands;
  CLockGuard sending(m_socket.SendLock());
  tail.swap(m_strUnsentTail);
  CLockGuard guard(m_lock);
  m_bReleased = true;
  requests.swap(m_requests);
  replies.swap(m_replies);
  heldBehindStream.swap(m_heldBehindStream);
  commands.swap(m_strCommands);
  m_nHeldRequestBytes = 0;
  m_nUnsentReplyBytes = 0;
  m_nHeldBehindStreamBytes = 0;
  if (m_hWake >= 0) ::close(m_hWake);
  m_hWake = -1;
}

std::string CServerThread::GetStatus() {
  CLockGuard guard(m_lock);
  return m_strStatus;
}

void CServerThread::SetStatus(std::string status) {
  CLockGuard guard(m_lock);
  m_strStatus = std::move(status);
}

void CServerThread::TurnWindowOff() {
  {
    CLockGuard guard(m_lock);
    m_strMode = "N";
    // A "RequestReturn" already sent needs no answer now.
    m_bAnswerReturnDue = false;
  }
  // Replies held for the window go out now, not only with the next reply.
  FlushReplies(false);
}

void CServerThread::Run() {
  while (!m_bEnded) {
    QueueHeldRequests();
    bool commandPosted = false;
    bool dataArrived = false;
    bool peerGone = false;
    WaitForEvents(commandPosted, dataArrived, peerGone);
    if (commandPosted) OnCommand();
    if (!m_bEnded && peerGone) EndConnection();
    if (!m_bEnded && dataArrived) {
      NoteDataArrival();
      m_socket.ReceiveFrames();
      if (m_socket.PeerClosed()) EndConnection();
    }
    // A send error ends the connection as the client's close does.
    if (!m_bEnded && m_socket.SendFailed()) EndConnection();
    if (!m_bEnded && FirstFrameOverdue()) {
      m_context.log.Report("connection from " + m_socket.PeerAddress() + " closed: no message within " +
                           FormatInt(m_context.settings.firstFrameTimeoutMs) + " ms");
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

void CServerThread::NoteDataArrival() {
  const int64_t now =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
  const int64_t pollNs =
      std::chrono::duration_cast<std::chrono::nanoseconds>(m_context.threads.Scheduler().AwakePollTime()).count();
  m_bDataComesSoon = now - m_nLastDataNs <= pollNs;
  m_nLastDataNs = now;
}

bool CServerThread::PollAwake(pollfd (&events)[2]) {
  if (!m_bDataComesSoon) return false;
  CPassScheduler& scheduler = m_context.threads.Scheduler();
  if (!scheduler.TakeAwakePollPlace(*this)) return false;
  int seen = 0;
  SpinUntil(std::chrono::steady_clock::now() + scheduler.AwakePollTime(), [&] {
    seen = ::poll(events, 2, 0);
    return seen != 0 || !scheduler.AwakePollPays(*this);
  });
  scheduler.GiveBackAwakePollPlace();
  return seen > 0;
}

bool CServerThread::ReadingAllowed() {
  CLockGuard guard(m_lock);
  if (m_requests.size() >= m_context.settings.maxQueuedRequests) m_bReadingPaused = true;
  if (!m_bReadingPaused) return true;
  // The client's "AnswerReturn" may wait behind requests that it sent
  // before it: without it the replies stay held, so the requests would never
  // run and the queue would never make room.
  return m_bAnswerReturnDue && m_nHeldRequestBytes < m_context.settings.maxHeldRequestBytes;
}

namespace {

// What a held request counts against the bound: its text and its string.
std::size_t HeldBytesOf(std::string_view text) { return text.size() + sizeof(std::string); }

}  // namespace

bool CServerThread::HoldRequest(std::string_view text) {
  if (m_heldRequests.empty() && m_requests.size() < m_context.settings.maxQueuedRequests) return false;
  m_heldRequests.emplace_back(text);
  m_nHeldRequestBytes += HeldBytesOf(text);
  // The main thread tells the thread once half the queue has run, and the
  // held requests are queued then.
  m_bReadingPaused = true;
  return true;
}

void CServerThread::QueueHeldRequests() {
  bool queued = false;
  while (!m_heldRequests.empty()) {
    CMsgPacket packet;
    packet.FromText(m_heldRequests.front());
    {
      CLockGuard guard(m_lock);
      if (m_requests.size() >= m_context.settings.maxQueuedRequests) {
        m_bReadingPaused = true;  // the main thread tells again once half the queue has run
        break;
      }
      m_requests.push_back(std::move(packet));
      m_nHeldRequestBytes -= HeldBytesOf(m_heldRequests.front());
    }
    m_heldRequests.pop_front();
    queued = true;
  }
  if (queued) m_context.threads.Scheduler().MarkReady(this);
}

int CServerThread::PollTimeoutMs() const {
  if (m_socket.FrameArrived()) return -1;
  int64_t left = m_nFirstFrameDeadlineMs - MonotonicMs();
  return static_cast<int>(std::clamp<int64_t>(left, 0, INT_MAX));
}

bool CServerThread::FirstFrameOverdue() const {
  return !m_socket.FrameArrived() && MonotonicMs() >= m_nFirstFrameDeadlineMs;
}

void CServerThread::QueueRequest(std::string_view text) {
  if (text == kAnswerReturn) {
    FlushReplies(true);
    return;
  }
  CMsgPacket packet;
  packet.FromText(text);
  // Taken here, as it is read, and never queued: the requests after a login
  // wait for the end of its push, which may wait for the very window that
  // this switch opens, and the requests held behind a full queue wait too.
  if (TurnsWindowOff(packet)) {
    TurnWindowOff();
    return;
  }
  {
    CLockGuard guard(m_lock);
    if (HoldRequest(text)) return;
    m_requests.push_back(std::move(packet));
  }
  m_context.threads.Scheduler().MarkReady(this);
}

bool CServerThread::ProcessRequests() {
  if (m_bStreaming.load()) {
    SendStreamPartWhenDue();
    return false;
  }
  // A stream that a request of an earlier round of this pass made begins
  // when the pass ends; the requests wait for its end.
  if (m_socket.StreamAhead()) return false;
  const CServerSettings& settings = m_context.settings;
  std::vector<CMsgPacket>& packets = m_takenRequests;
  packets.clear();
  bool resumeReading = false;
  {
    CLockGuard guard(m_lock);
    if (m_nUnsentReplyBytes >= settings.maxUnsentReplyBytes) return false;
    while (!m_requests.empty() && packets.size() < settings.requestsPerPass) {
      packets.push_back(std::move(m_requests.front()));
      m_requests.pop_front();
    }
    if (m_bReadingPaused && m_requests.size() <= settings.maxQueuedRequests / 2) {
      m_bReadingPaused = false;
      resumeReading = true;
    }
  }
  if (resumeReading) PostCommand(" ");
  for (std::size_t taken = 0; taken < packets.size(); ++taken) {
    m_socket.OnMessage(packets[taken]);
    // A request that made a stream (a login's push) sends it before the
    // requests after it are answered: they wait for its end.
    if (m_socket.StreamAhead() && taken + 1 < packets.size()) {
      CLockGuard guard(m_lock);
      m_requests.insert(m_requests.begin(), std::make_move_iterator(packets.begin() + taken + 1),
                        std::make_move_iterator(packets.end()));
      return false;
    }
  }
  return HasRunnableRequests();
}

bool CServerThread::HasRunnableRequests() {
  CLockGuard guard(m_lock);
  return !m_requests.empty() && m_nUnsentReplyBytes < m_context.settings.maxUnsentReplyBytes;
}

bool CServerThread::TakesOthersMessages() {
  std::size_t unsent = 0;
  {
    CLockGuard guard(m_lock);
    // While a stream runs its own bytes do not count: the others' wait behind it.
    const std::size_t others = m_bStreaming.load() ? m_nHeldBehindStreamBytes : m_nUnsentReplyBytes;
    if (others < m_context.settings.maxUnsentBytesForOthers) return true;
    if (m_bEndingUnread) return false;
    m_bEndingUnread = true;
    unsent = m_nUnsentReplyBytes + m_nHeldBehindStreamBytes;
  }
  m_context.log.Report("connection from " + m_socket.PeerAddress() + " closed: its client left " +
                       std::to_string(unsent) + " bytes unread");
  // The connection thread may be waiting for the client to take a send: the
  // shut socket fails that send, and the thread takes the command.
  m_socket.ShutDown();
  PostCommand("KK");
  return false;
}

std::size_t CServerThread::QueuedRequests() {
  CLockGuard guard(m_lock);
  return m_requests.size();
}

std::size_t CServerThread::HeldRequestBytes() {
  CLockGuard guard(m_lock);
  return m_nHeldRequestBytes;
}

std::size_t CServerThread::UnsentReplyBytes() {
  CLockGuard guard(m_lock);
  return m_nUnsentReplyBytes;
}

void CServerThread::StreamBegun() {
  m_bStreaming.store(true);
  m_bStreamPartAwaited = false;
  ListWhenStreamPartDue();
}

void CServerThread::StreamEnded() {
  bool requestsWait = false;
  {
    CLockGuard guard(m_lock);
    for (CEncodedReply& reply : m_heldBehindStream) m_replies.push_back(std::move(reply));
    m_nUnsentReplyBytes += m_nHeldBehindStreamBytes;
    m_heldBehindStream.clear();
    m_nHeldBehindStreamBytes = 0;
    m_bStreaming.store(false);
    requestsWait = !m_requests.empty();
  }
  WakeForReplies();
  if (requestsWait) m_context.threads.Scheduler().MarkReadyUnlessLeaving(this);
}

void CServerThread::SendStreamedReplies(std::span<const CEncodedReply> replies) {
  SendOrQueueReplies(replies);
  m_bStreamPartAwaited = false;
  if (m_bStreaming.load()) ListWhenStreamPartDue();
}

bool CServerThread::StreamPartDue() {
  if (m_bStreamPartAwaited) return false;
  CLockGuard guard(m_lock);
  return m_nUnsentReplyBytes < m_context.settings.streamPartBelowUnsentBytes;
}

void CServerThread::ListWhenStreamPartDue() {
  if (StreamPartDue()) m_context.threads.Scheduler().MarkReadyUnlessLeaving(this);
}

void CServerThread::SendStreamPartWhenDue() {
  if (!StreamPartDue()) return;
  m_bStreamPartAwaited = true;
  m_socket.SendNextStreamPart();
}

void CServerThread::HoldBehindStream(std::span<const CEncodedReply> replies) {
  CLockGuard guard(m_lock);
  if (m_bReleased) return;  // the connection has ended: nothing goes out
  for (const CEncodedReply& reply : replies) {
    m_nHeldBehindStreamBytes += reply.text->size();
    m_heldBehindStream.push_back(reply);
  }
}

void CServerThread::SendEncodedReplies(std::span<const CEncodedReply> replies) {
  if (m_bStreaming.load()) return HoldBehindStream(replies);
  SendOrQueueReplies(replies);
}

void CServerThread::SendOrQueueReplies(std::span<const CEncodedReply> replies) {
  const bool straight = m_context.threads.Scheduler().RepliesGoStraightOut();
  if (straight && replies.size() > 1 && SendAtOnce(replies)) return;
  // One by one, as far as the socket and the window let them out at once.
  for (const CEncodedReply& reply : replies) {
    if (!straight || !SendAtOnce({&reply, 1})) QueueReply(reply);
  }
}

void CServerThread::QueueEncodedReply(const CEncodedReply& reply) {
  if (m_bStreaming.load()) return HoldBehindStream({&reply, 1});
  QueueReply(reply);
}

void CServerThread::QueueReply(const CEncodedReply& reply) {
  bool heldForAnswerReturn = false;
  {
    CLockGuard guard(m_lock);
    if (m_bReleased) return;  // the connection has ended: nothing goes out
    m_nUnsentReplyBytes += reply.text->size();
    m_replies.push_back(reply);
    heldForAnswerReturn = m_bAnswerReturnDue;
  }
  // Behind a "RequestReturn" nothing goes out before the client's
  // "AnswerReturn", whose flush on the connection thread sends what waits:
  // a wake-up would only find the window shut, at a cost for every reply.
  if (!heldForAnswerReturn) WakeForReplies();
}

bool CServerThread::SendAtOnce(std::span<const CEncodedReply> replies) {
  if (!CGenSocket::FitOneWrite(replies)) return false;
  // The main thread never waits for the socket: while the connection thread
  // writes to it, the replies are queued behind what that thread sends.
  if (!m_socket.SendLock().try_lock()) return false;
  const bool sent = SendAtOnceLocked(replies);
  m_socket.SendLock().unlock();
  return sent;
}

bool CServerThread::SendAtOnceLocked(std::span<const CEncodedReply> replies) {
  {
    CLockGuard guard(m_lock);
    if (!m_replies.empty() || !m_strUnsentTail.empty()) return false;
    if (!TakeWindowFor(static_cast<int32_t>(replies.size()))) return false;
  }
  std::string_view rest = m_socket.SendTextFramesNoWait(replies);
  if (rest.empty()) return true;
  // The frame has begun: its rest goes out before anything else, from the
  // connection thread, and counts as unsent reply bytes until then.
  m_strUnsentTail.assign(rest);
  {
    CLockGuard guard(m_lock);
    m_nUnsentReplyBytes += m_strUnsentTail.size();
  }
  WakeForReplies();
  return true;
}

void CServerThread::WakeForReplies() { m_context.threads.Scheduler().WakeForReplies(this); }

void CServerThread::SendQueuedRepliesOrWake() {
  if (!m_socket.SendLock().try_lock()) {
    PostCommand(" ");  // the connection thread is sending: it sends these too once woken
    return;
  }
  std::vector<CEncodedReply> batch;
  if (!TakeRepliesForOneWrite(batch)) {
    m_socket.SendLock().unlock();
    PostCommand(" ");
    return;
  }
  if (batch.empty()) {
    m_socket.SendLock().unlock();
    return;
  }
  std::size_t taken = 0;
  for (const CEncodedReply& reply : batch) taken += reply.text->size();
  std::string_view rest = m_socket.SendTextFramesNoWait(batch);
  // The rest of a frame begun goes out first, from the connection thread.
  m_strUnsentTail.assign(rest);
  bool requestsRunnableAgain = false;
  {
    CLockGuard guard(m_lock);
    requestsRunnableAgain = CountSentReplyBytes(taken, m_strUnsentTail.size());
  }
  m_socket.SendLock().unlock();
  if (!rest.empty() || m_socket.SendFailed()) PostCommand(" ");
  // The main thread skipped this connection's requests while its replies
  // piled up: they may run again.
  if (requestsRunnableAgain) m_context.threads.Scheduler().MarkReadyUnlessLeaving(this);
}

bool CServerThread::TakeRepliesForOneWrite(std::vector<CEncodedReply>& batch) {
  CLockGuard guard(m_lock);
  if (m_replies.empty() && m_strUnsentTail.empty()) return true;  // sent meanwhile
  // The rest of a frame, replies too long for one write and a window to
  // wait for are the connection thread's.
  if (!m_strUnsentTail.empty()) return false;
  // Held until the client's "AnswerReturn", whose flush sends them.
  if (m_bAnswerReturnDue) return true;
  // Told before anything is taken, at a cost that does not grow with the
  // replies that wait.
  if (!CGenSocket::FitOneWrite(m_replies) || !TakeWindowFor(static_cast<int32_t>(m_replies.size()))) return false;
  batch.assign(m_replies.begin(), m_replies.end());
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
  const std::size_t before = m_nUnsentReplyBytes;
  const std::size_t after = m_nUnsentReplyBytes - sent + stillUnsent;
  m_nUnsentReplyBytes = after;
  const bool streaming = m_bStreaming.load();
  const std::size_t bound =
      streaming ? m_context.settings.streamPartBelowUnsentBytes : m_context.settings.maxUnsentReplyBytes;
  return before >= bound && after < bound && (streaming || !m_requests.empty());
}

void CServerThread::PostCommand(std::string_view command) {
  // The thread may be waiting inside a send for a client that has stopped
  // reading, and would take the kick only once that send returns: from the
  // kick on, that send and those that follow wait a few seconds at most.
  if (command == "KK") m_socket.LimitSendWaitsTo(kLastSendsMs);
  CLockGuard guard(m_lock);
  // Once the connection has ended there is no thread to tell, and its
  // eventfd is closed: the descriptor may be another's by now.
  if (m_bReleased) return;
  const int32_t posted = m_nPosted;
  if (posted < kMaxPosts) m_nPosted = posted + 1;
  if (command.size() > 1) m_strCommands.append(";").append(command);
  if (posted < kMaxPosts && m_hWake >= 0) eventfd_write(m_hWake, 1);
}

void CServerThread::OnCommand() {
  std::string commands;
  {
    CLockGuard guard(m_lock);
    m_nPosted = 0;
    commands.swap(m_strCommands);
  }
  FlushReplies(false);
  while (!commands.empty()) {
    if (CutToken(commands, ";") == "KK") {
      EndConnectionOnKick();
      return;
    }
  }
}

void CServerThread::FlushReplies(bool windowReturned) {
  bool requestsRunnableAgain = false;
  {
    CLockGuard sending(m_socket.SendLock());
    if (windowReturned) m_nSent = 0;
    std::string tail;
    std::vector<CEncodedReply> batch;
    bool requestReturnDue = false;
    // The bytes taken stay counted as unsent until they have gone out: while
    // a client that does not read holds up the send, they are held here.
    std::size_t taken = 0;
    {
      CLockGuard guard(m_lock);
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
      m_bAnswerReturnDue = m_strMode != "N" && m_nSent > m_nWindow;
    }
    m_socket.SendBytes(tail);
    if (requestReturnDue) m_socket.SendRequestReturn();
    m_socket.SendTextFrames(batch);
    CLockGuard guard(m_lock);
    requestsRunnableAgain = CountSentReplyBytes(taken, 0);
  }
  // The main thread skipped this connection's requests while its replies
  // piled up: they may run again (not once the connection has left).
  if (requestsRunnableAgain && !m_bEnded) m_context.threads.Scheduler().MarkReady(this);
}

void CServerThread::EndConnection() {
  if (m_bEnded) return;
  LeaveList();
  CloseAndLogOff();
}

void CServerThread::EndConnectionOnKick() {
  if (m_bEnded) return;
  LeaveList();
  // A kick may come while the main thread's pass still holds messages for
  // the connection (a pass's messages go out at its end: the answer and
  // "END" of the login whose kick this is, say). The leaving waits for that
  // end, so what the pass handed over goes out now. Nothing follows these
  // messages, so no window holds them back for an "AnswerReturn" that the
  // close would not wait for; and since nothing can stop this thread once it
  // has left the list, a client that does not take them is given a few
  // seconds, not more.
  {
    CLockGuard guard(m_lock);
    m_strMode = "N";
    m_bAnswerReturnDue = false;
  }
  m_socket.LimitSendWaitsTo(kLastSendsMs);
  FlushReplies(false);
  CloseAndLogOff();
}

void CServerThread::LeaveList() {
  m_bEnded = true;
  SetStatus("D");
  m_context.threads.Remove(this);
}

void CServerThread::CloseAndLogOff() {
  // Leaving the list means the main thread no longer serves the connection,
  // so the logout that the services left on it can be read without a lock.
  // Until its event ends the main thread may still send to it: the close
  // waits for such a send, and those after it find the socket closed.
  m_socket.CloseConnection();
  const CLoggedOffUser user = m_socket.LoggedOffUser();
  m_context.mainLoop.PostUiText(LogoutNotice(user.name, user.set));
}
