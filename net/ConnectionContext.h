#pragma once
// What a connection needs of the server around it, handed to it when it is
// accepted: it reaches nothing else of the engine. Every piece outlives the
// connection (the engine ends all connections before it goes).
#include <string>

struct CServerSettings;
struct CRequestHandlers;
class CServerThreadList;
class CThrottledLog;
class CMainLoop;

struct CConnectionContext {
  // Fixed before the engine accepts: any thread may read them.
  const CServerSettings& settings;
  // The key of the enciphered frames.
  const std::string& frameKey;
  // Read on the main thread.
  const CRequestHandlers& handlers;
  // The list of connections with their pass scheduling and reply wakers.
  CServerThreadList& threads;
  // Lines about connections the server closes on its own.
  CThrottledLog& log;
  // The loop that runs the requests and takes the logout notices.
  CMainLoop& mainLoop;
};
