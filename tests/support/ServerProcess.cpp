/*
 * Starts a program in a child process and drives it as a user at a terminal would, with helpers
 * for its folder, port, files and database rows. One descriptor, m_fd, carries the output, which
 * gathers as raw UTF-8 in m_strRaw; the waits search it from m_nConsumed onward and move that mark
 * past what they matched. Output is taken in only while a wait, WaitExit or Output runs, since no
 * thread reads in the background. Running reaps the child and keeps its exit code, so the other
 * methods ask it before they signal or wait.
 */
#include "support/ServerProcess.h"

#include <algorithm>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <poll.h>
#include <pty.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>  // the clocks (<chrono> itself does not compile under the GBK character set)
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <gtest/gtest.h>

#include "platform/Dao.h"
#include "shell/Console.h"

#ifndef TALLYHOST_BINARY
#error "TALLYHOST_BINARY names the server program"
#endif

namespace testshell {

namespace {

std::string ToGbk(std::string_view utf8) { return ConvertCharset(utf8, "UTF-8", "GBK"); }
std::string ToUtf8(std::string_view gbk) { return ConvertCharset(gbk, "GBK", "UTF-8"); }

// Root keeps its override of file permissions across exec unless it is taken
// out of the capability bounding set.
void DropFilePermissionOverride() {
  if (geteuid() != 0) return;
  if (prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) != 0 ||
      prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) != 0) {
    // _exit, not exit: the child is a copy of the test process, and exit would run its atexit
    // handlers, among them the one that removes the program directories still in use.
    _exit(kCannotObeyFilePermissions);
  }
}

// Runs in the forked child and never returns there. A relative program path is looked up from
// programDir, because chdir comes before execv.
[[noreturn]] void ExecServer(const std::string& programDir, const std::vector<std::string>& args,
                             bool obeyFilePermissions, const std::string& program) {
  if (obeyFilePermissions) DropFilePermissionOverride();
  if (chdir(programDir.c_str()) != 0) _exit(127);
  setenv("LANG", "C.UTF-8", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  std::vector<char*> argv;
  std::string binary = program.empty() ? ServerBinary() : program;
  argv.push_back(binary.data());
  // execv wants writable char pointers, so argv points into binary and copies; both must stay
  // unchanged until the call.
  std::vector<std::string> copies = args;
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);
  execv(binary.c_str(), argv.data());
  _exit(127);
}

}  // namespace

std::string ServerBinary() { return TALLYHOST_BINARY; }

CServerProcess::CServerProcess(const std::string& programDir, const std::vector<std::string>& args, bool terminal,
                               bool obeyFilePermissions, const std::string& program) {
  if (terminal) {
    m_bOwnGroup = true;  // forkpty's child starts a session
    winsize size{};
    size.ws_row = 50;
    size.ws_col = 200;
    // In the parent m_fd becomes the terminal's master side, which both reads the output and types
    // the input. The child gets 0 and leaves through ExecServer.
    m_pid = forkpty(&m_fd, nullptr, nullptr, &size);
    if (m_pid == 0) ExecServer(programDir, args, obeyFilePermissions, program);
    return;
  }
  int toChild[2], fromChild[2];
  if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
  m_pid = fork();
  if (m_pid == 0) {
    dup2(toChild[0], STDIN_FILENO);
    dup2(fromChild[1], STDOUT_FILENO);
    dup2(fromChild[1], STDERR_FILENO);
    // If the child kept this write end, its own stdin would never reach end of file.
    close(toChild[1]);
    close(fromChild[0]);
    ExecServer(programDir, args, obeyFilePermissions, program);
  }
  close(toChild[0]);
  // With the parent's copy closed, the pipe reports its end once the last process writing to it is
  // gone.
  close(fromChild[1]);
  close(toChild[1]);  // headless: nothing is typed
  m_fd = fromChild[0];
}

CServerProcess::~CServerProcess() {
  if (Running()) {
    // The group, with what the program started; the child alone while it has
    // not yet made its session.
    if (!m_bOwnGroup || kill(-m_pid, SIGKILL) != 0) kill(m_pid, SIGKILL);
    // Collects the killed child so that no zombie stays; one that had already ended was collected
    // by Running.
    waitpid(m_pid, nullptr, 0);
  }
  if (m_fd >= 0) close(m_fd);
}

// Takes one chunk of at most 4096 bytes, or nothing when the timeout passes or the read fails.
void CServerProcess::ReadAvailable(int timeoutMs) {
  pollfd poller{m_fd, POLLIN, 0};
  if (poll(&poller, 1, timeoutMs) <= 0) return;
  char buffer[4096];
  ssize_t n = read(m_fd, buffer, sizeof buffer);
  // Kept unconverted, as a chunk may end in the middle of a UTF-8 character.
  if (n > 0) m_strRaw.append(buffer, static_cast<std::size_t>(n));
}

std::string CServerProcess::Output() {
  ReadAvailable(0);
  return ToGbk(m_strRaw);
}

bool CServerProcess::WaitFor(std::string_view gbkText, int ceilingSeconds) {
  return WaitForEach({std::string(gbkText)}, ceilingSeconds);
}

// The texts are looked for before each read, so output gathered earlier counts too. An empty list
// succeeds at once, and two equal texts are both met by one occurrence. On failure m_nConsumed
// stays, and a later wait searches the same output again.
bool CServerProcess::WaitForEach(const std::vector<std::string>& gbkTexts, int ceilingSeconds) {
  std::vector<std::string> wanted;
  for (const std::string& text : gbkTexts) wanted.push_back(ToUtf8(text));
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(ceilingSeconds);
  while (std::chrono::steady_clock::now() < deadline) {
    // Becomes the furthest end of the matches: with "xyz" found at 12 and "ab" at 15, the ends are
    // 15 and 17, and the next wait starts at 17.
    std::size_t end = m_nConsumed;
    bool all = true;
    for (const std::string& text : wanted) {
      const std::size_t found = m_strRaw.find(text, m_nConsumed);
      all = all && found != std::string::npos;
      if (found != std::string::npos) end = std::max(end, found + text.size());
    }
    if (all) {
      m_nConsumed = end;
      return true;
    }
    if (!Running()) {
      ReadAvailable(0);
      continue;
    }
    ReadAvailable(100);
  }
  return false;
}

void CServerProcess::Type(std::string_view gbkLine) { TypeUtf8(ToUtf8(gbkLine)); }

void CServerProcess::TypeUtf8(std::string_view utf8Line) {
  std::string line = std::string(utf8Line) + "\n";
  // Only a terminal can be typed to: headless, m_fd is the read end of a pipe and the write fails.
  if (write(m_fd, line.data(), line.size()) < 0) ADD_FAILURE() << "cannot type to the server";
}

void CServerProcess::Signal(int signalNumber) {
  // The system may give a collected child's pid to another process, so the check comes before the
  // signal.
  if (Running()) kill(m_pid, signalNumber);
}

// Asks without blocking. A child's status can be collected only once, so the exit is remembered
// here for later calls.
bool CServerProcess::Running() {
  if (m_bExited || m_pid <= 0) return false;
  int status = 0;
  if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
    m_bExited = true;
    // As shells report it: exit code 3 stays 3, an end by SIGKILL (9) becomes 128 + 9 = 137.
    m_nExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
  }
  return true;
}

// Reads on while it waits, since a child that filled the pipe or terminal buffer would block in
// its write and never end. A process that was never started gives -1 as well.
int CServerProcess::WaitExit() {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (Running() && std::chrono::steady_clock::now() < deadline) ReadAvailable(50);
  ReadAvailable(0);
  return Running() ? -1 : m_nExitCode;
}

namespace {

// Program directories made by this test process, removed when it ends.
std::vector<std::filesystem::path>& MadeDirs() {
  static std::vector<std::filesystem::path> dirs;
  // Registered after dirs is constructed: exit work runs in reverse order, so the handler still
  // finds the list alive.
  static const bool cleanupRegistered = [] {
    std::atexit([] {
      std::error_code ignored;
      for (const auto& dir : MadeDirs()) std::filesystem::remove_all(dir, ignored);
    });
    return true;
  }();
  (void)cleanupRegistered;
  return dirs;
}

}  // namespace

std::string MakeProgramDir(const std::string& name) {
  // The pid keeps test processes running side by side apart; a second call with the same name in
  // one process empties the folder again.
  std::filesystem::path dir =
      std::filesystem::path(testing::TempDir()) / ("tallyhost_" + name + "_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  MadeDirs().push_back(dir);
  return std::filesystem::canonical(dir).string();  // as the server's current directory reads
}

namespace {

// The first port of the range the kernel hands out to outgoing connections
// and to binds of port 0; 32768 when it cannot be read.
int FirstEphemeralPort() {
  std::ifstream range("/proc/sys/net/ipv4/ip_local_port_range");
  int first = 0;
  return range >> first && first > 0 ? first : 32768;
}

// Binds port on the loopback address (0: any free one); the port bound, or 0.
int BindOnce(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  socklen_t length = sizeof address;
  // getsockname tells which port the kernel chose when 0 was asked for.
  const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  // Frees the port for the server to bind, so the answer holds only for this moment.
  close(fd);
  return bound ? ntohs(address.sin_port) : 0;
}

}  // namespace

// Below the kernel's own range: a port taken from it could be given to some
// client's outgoing connection before the server listens on it. Drawn at
// random, so that tests running side by side rarely draw the same one.
int FreePort() {
  static std::mt19937 draw(std::random_device{}() ^ static_cast<unsigned>(getpid()));
  constexpr int kLowest = 10000;
  const int end = FirstEphemeralPort();
  // With the usual 32768 the draw covers 10000 to 32767. A range starting at 10500 would leave
  // only 500 ports, and the kernel chooses instead, as it does after 100 failed draws.
  if (end - kLowest >= 1000) {
    std::uniform_int_distribution<int> ports(kLowest, end - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
      if (const int port = BindOnce(ports(draw))) return port;
    }
  }
  return BindOnce(0);
}

long CountRows(const std::string& file, const std::string& sql) {
  if (!std::filesystem::exists(file)) return -1;
  try {
    CDaoDatabase database;
    database.Open(file);
    CDaoRecordset rows(&database);
    rows.Open(DaoOpenType::Snapshot, sql);
    return rows.GetRecordCount();
  } catch (const CDbError&) {
    // Every CDbError ends as -1, not only that of a missing table, so a caller can ask again until
    // rows appear.
    return -1;
  }
}

// The temporary stream closes at the end of the statement, so the file is complete on return;
// earlier content is replaced.
void WriteFile(const std::string& path, std::string_view content) { std::ofstream(path, std::ios::binary) << content; }

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void MakeRunScriptCheckout(const std::string& dir, const std::string& runScript, const std::string& cmakeLines) {
  namespace fs = std::filesystem;
  for (const char* folder : {"/scripts", "/build", "/bin"}) fs::create_directories(dir + folder);
  // Throws if the link exists already, so dir must not have been set up before.
  fs::create_symlink(runScript, dir + "/scripts/run.sh");
  WriteFile(dir + "/scripts/deps.sh", "exit 0\n");
  WriteFile(dir + "/bin/cmake", "#!/bin/sh\n" + cmakeLines);
  // A newly written file has no execute permission, without which the shell could not run this
  // cmake from PATH.
  fs::permissions(dir + "/bin/cmake", fs::perms::owner_all);
}

}  // namespace testshell
