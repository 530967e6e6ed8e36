#pragma once
// The real server program, started in a program directory of its own, on a
// pseudo-terminal (the administration console) or headless on pipes. Output
// is read back as GBK, and lines are typed as GBK; the conversion to the
// terminal's UTF-8 happens here, as a terminal would do it.
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace testshell {

// The exit code of a server that was to obey file permissions but could not
// give up root's power to ignore them.
inline constexpr int kCannotObeyFilePermissions = 125;

class CServerProcess {
 public:
  // With obeyFilePermissions a server started by root gives up root's power
  // to read, write and search any file, so that a folder's mode holds for it
  // as for any other user. A program other than the server (a script that
  // starts it) runs in its place where one is named; on a terminal it leads a
  // process group of its own, ended as a whole with it.
  CServerProcess(const std::string& programDir, const std::vector<std::string>& args, bool terminal,
                 bool obeyFilePermissions = false, const std::string& program = {});
  ~CServerProcess();

  // Waits until the output holds the text (GBK) after what earlier waits
  // consumed; false after the ceiling (a minute unless given) or when the
  // process ended first.
  bool WaitFor(std::string_view gbkText, int ceilingSeconds = 60);
  // The same for several texts, in any order; what they were found in is
  // consumed up to the end of the last one.
  bool WaitForEach(const std::vector<std::string>& gbkTexts, int ceilingSeconds = 60);
  // Types a line (GBK).
  void Type(std::string_view gbkLine);
  // Types a line in the terminal's UTF-8 as it is, for characters that GBK
  // lacks.
  void TypeUtf8(std::string_view utf8Line);
  // Waits for the process to end; its exit code, or -1 after a minute.
  int WaitExit();
  void Signal(int signalNumber);
  // Everything written so far, as GBK.
  std::string Output();
  bool Running();

 private:
  void ReadAvailable(int timeoutMs);

  pid_t m_pid = -1;
  int m_fd = -1;
  std::string m_strRaw;
  std::size_t m_nConsumed = 0;
  int m_nExitCode = -1;
  bool m_bExited = false;
  bool m_bOwnGroup = false;
};

// The server program that the tests were built with.
std::string ServerBinary();

// A TCP port that is free on this machine now.
int FreePort();
// The rows a statement selects from a database file that the server may hold
// open; -1 while the file or its table does not exist yet.
long CountRows(const std::string& file, const std::string& sql);

// A fresh program directory under the test's temporary folder.
std::string MakeProgramDir(const std::string& name);
void WriteFile(const std::string& path, std::string_view content);
std::string ReadFile(const std::string& path);
// Makes dir stand for the checkout to scripts/run.sh, linked into it from
// runScript: a package step that does nothing, a bin/cmake that runs the
// given shell lines (the caller puts bin/ first on PATH) and an empty build/
// for the caller's server.
void MakeRunScriptCheckout(const std::string& dir, const std::string& runScript, const std::string& cmakeLines);

}  // namespace testshell
