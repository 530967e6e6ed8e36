#pragma once
// The settings of the network server. The application fills them at start-up
// and hands them to the engine before it starts; afterwards they are only
// read.
// <chrono> itself cannot be included under the GBK execution character set;
// its durations come with <condition_variable>.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int32_t kDefaultListenPort = 40018;
// The flow-control window used when the "MessageBlock" setting is 1 or less.
inline constexpr int32_t kDefaultMessageBlock = 1000;
// Key of the enciphered frames, shared with every client: the default of the
// "FrameKey" setting.
inline constexpr std::string_view kDefaultFrameKey = "47QWB908";
// A connection from which no whole frame has arrived this long after it was
// accepted is closed, so that connections that never speak cannot use up the
// server's descriptors. Once a frame has come the connection stays, logged in
// or not: a refused login may be tried again, and a login that waits behind a
// long request is answered when its turn comes.
inline constexpr int32_t kDefaultFirstFrameTimeoutMs = 60000;

// The tuning of the connections' scheduling: the defaults of the settings below.
// The main thread runs at most this many requests of one connection in a
// pass over the connections, so that one busy client cannot hold up the others.
inline constexpr std::size_t kRequestsPerPass = 4;
// A connection thread stops reading while this many requests wait for the
// main thread, and reads again once half of them have run: a client that
// sends faster than it is served is then held back by TCP itself. The queue
// never holds more: what one read brings past it is held as it came
// (kMaxHeldRequestBytes) and queued once there is room.
inline constexpr std::size_t kMaxQueuedRequests = 1000;
// The main thread runs no request of a connection that holds this many
// bytes of replies not yet sent (a client that does not take its replies);
// the connection thread reads on meanwhile, up to a full queue and past it
// while the replies wait for the client's "AnswerReturn", so that the
// "AnswerReturn" still comes through.
inline constexpr std::size_t kMaxUnsentReplyBytes = 4u << 20;
// While the replies of a connection wait for its client's "AnswerReturn",
// the connection thread reads on past a full request queue, holding what it
// reads as it came, up to this many bytes, so that the "AnswerReturn" that
// the client sent behind its requests is seen: a client that sends ahead and
// answers its "RequestReturn" at once is not frozen by its own requests. Each
// request held counts its text and its string. A client that never answers
// (or sends more ahead than this) is held back by TCP as before.
inline constexpr std::size_t kMaxHeldRequestBytes = 4u << 20;
// A connection that holds this many bytes not yet sent when a message of
// another client's request (a change message, an instant message) is to be
// queued to it has a client that stopped reading: it is ended, so that what
// others write cannot pile up for it without end. Far above what a reading
// client holds: its own requests stop at kMaxUnsentReplyBytes.
inline constexpr std::size_t kMaxUnsentBytesForOthers = 64u << 20;
// A stream of replies (a login's push) makes its next part only while the
// connection holds fewer bytes than this unsent, so that it holds at most
// about this much and a part of the stream whatever the stream's length;
// the messages held behind the stream count apart, under
// kMaxUnsentBytesForOthers.
inline constexpr std::size_t kStreamPartBelowUnsentBytes = 1u << 20;
// A pass over this many connections or more leaves the sending of its
// replies to the connection threads.
inline constexpr std::size_t kStraightReplyConnections = 4;
// How many times a pass whose handlers ask for it goes on to the connections
// that became ready while it ran: enough for the clients answered by the
// previous pass to join it, few enough that the first requests of the pass
// do not wait long for its end.
inline constexpr int kPassMoreRounds = 8;
// How long a pass that takes more waits for connections that the previous
// pass answered to send their next requests.
inline constexpr std::chrono::microseconds kWaitForLastPassConnections{150};
// After a pass that took more (its clients waited for its commit) and served
// at most kMaxAwakePollingThreads connections, the threads of those
// connections poll their sockets awake this long before they sleep: a
// client's next request comes about a round trip after its reply, and a
// thread that slept through the commit wakes late for it. After a pass of
// more connections the polls would take the cores that their clients and
// the main thread work on; other connections have no client waiting. A
// thread whose client's last request came longer than this after the one
// before does not poll: requests answered that slowly come after the poll.
inline constexpr std::chrono::microseconds kAwakePollForNextRequest{400};
// How many connection threads poll awake at once; the others sleep, so that
// the clients and the main thread keep their cores.
inline constexpr int kMaxAwakePollingThreads = 2;
// How many threads send the replies queued in a pass (or wake the connection
// threads to send them). One thread sending every reply is slower than the
// connection threads woken side by side; three share the sends without
// taking the cores of the clients and the main thread.
inline constexpr std::size_t kWakerThreads = 3;
// The acceptor takes no client while this many ended connections wait for
// the main thread to delete them between its events. An ended connection
// holds no descriptor and no buffer, only its object, but while one long
// event lasts (a login that waits for a locked set file, a data source's
// reconnect, a month-end) clients that connect and reset at once could pile
// objects up without end; the clients wait in the listening queue meanwhile,
// and no client could be served before that event ends anyway.
inline constexpr std::size_t kMaxEndedAwaitingDeletion = 1024;

struct CServerSettings {
  int32_t listenPort = kDefaultListenPort;
  int32_t messageBlock = kDefaultMessageBlock;
  // The folder that file transfer reads and writes; the application puts it
  // in the program directory.
  std::string fileFolder = "./file";
  int32_t firstFrameTimeoutMs = kDefaultFirstFrameTimeoutMs;
  // The scheduling of the connections (the constants above tell what each does).
  std::size_t requestsPerPass = kRequestsPerPass;
  std::size_t maxQueuedRequests = kMaxQueuedRequests;
  std::size_t maxUnsentReplyBytes = kMaxUnsentReplyBytes;
  std::size_t maxHeldRequestBytes = kMaxHeldRequestBytes;
  std::size_t maxUnsentBytesForOthers = kMaxUnsentBytesForOthers;
  std::size_t streamPartBelowUnsentBytes = kStreamPartBelowUnsentBytes;
  std::size_t straightReplyConnections = kStraightReplyConnections;
  int passMoreRounds = kPassMoreRounds;
  std::chrono::microseconds waitForLastPassConnections = kWaitForLastPassConnections;
  std::chrono::microseconds awakePollForNextRequest = kAwakePollForNextRequest;
  int maxAwakePollingThreads = kMaxAwakePollingThreads;
  std::size_t wakerThreads = kWakerThreads;
};

// The window that a "MessageBlock" setting read as a whole number gives.
int32_t MessageBlockFromSetting(int32_t configured);
