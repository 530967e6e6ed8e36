// The server program. Options: --port N (default 40018), --headless (no
// console; also the case without a terminal).
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <thread>

#include "msg/TextHelpers.h"
#include "shell/ServerApp.h"

namespace {

bool ParseOptions(int argc, char** argv, StartOptions& options) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) {
      options.headless = true;
    } else if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
      options.port = ParseInt(argv[++i]);
    } else {
      std::cerr << "usage: tallyhost [--port N] [--headless]\n";
      return false;
    }
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) options.headless = true;
  return true;
}

// SIGINT and SIGTERM are taken by one thread: headless, they end the server
// as a confirmed shut-down does; with a console they ask as closing does.
void WatchSignals(CServerApp& app, bool headless) {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::thread([signals, headless, &app] {
    for (;;) {
      int received = 0;
      if (sigwait(&signals, &received) != 0) continue;
      if (headless || received == SIGTERM) app.MainLoop().Quit();
      else app.MainLoop().PostConsoleCommand([&app] { app.MainFrame().OnClose(); });
    }
  }).detach();
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_CTYPE, "");  // the terminal's character set; numbers never use the locale
  StartOptions options;
  if (!ParseOptions(argc, argv, options)) return 2;
  // The application lives until the process ends: the signal thread and the
  // connection threads reach it to the last.
  static CServerApp app;
  WatchSignals(app, options.headless);
  int exitCode = app.InitInstance(options);
  if (exitCode != 0) std::_Exit(exitCode);
  app.Run();
  app.EndClientConnections();
  // Every answered write has been committed already; the databases are
  // closed so that no file is left with its write-ahead log beside it.
  // The connection threads ended before; the others end with the process.
  app.CloseDatabases();
  std::_Exit(0);
}
