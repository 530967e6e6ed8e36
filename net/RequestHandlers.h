#pragma once
// What the main thread does with a received message beyond the routing of
// the connection: the login ("AD"/"LN") and the requests of a logged-in
// connection. The services install theirs into the engine before it starts;
// without them a login only opens the connection's state and requests are
// dropped. Read on the main thread.
#include <functional>

class CServerSocket;
class CMsgPacket;

struct CRequestHandlers {
  std::function<int(CServerSocket&, CMsgPacket&)> login;
  std::function<int(CServerSocket&, CMsgPacket&)> dispatch;
  // Main thread: around one pass over the connections that have requests. Every connection served in
  // the pass stays alive (its leaving waits) until passEnded has returned.
  std::function<void()> passBegun;
  std::function<void()> passEnded;
  // Main thread, within a pass: whether the pass should serve the connections that became ready while it
  // ran before it ends (what it holds for its end, a commit, is worth sharing).
  std::function<bool()> passTakesMore;
};
