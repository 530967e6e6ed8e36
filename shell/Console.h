#pragma once
// The administration console: the main window of the server on its terminal.
// It shows the window title and the log view, offers the menu's commands,
// prints message boxes and asks for their buttons, and runs dialogs as
// prompts for their fields. Text is GBK inside; only the terminal boundary
// (CConsoleIo) converts to and from the terminal's character set.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/Charsets.h"

// A line typed at the terminal, as GBK text: a "?" stands for each byte of a
// character that GBK lacks, and unheld holds those bytes, escaped
// ("\xF0\x9F\x98\x80"; "" when GBK holds every character typed).
struct TypedLine {
  std::string text;
  std::string unheld;
};

// The terminal boundary.
class CConsoleIo {
 public:
  virtual ~CConsoleIo() = default;
  // Writes GBK text converted to the terminal's character set.
  virtual void Write(std::string_view gbkText) = 0;
  // Console thread: the next line, converted to GBK, without its line end;
  // false at the end of input.
  virtual bool ReadLine(TypedLine& line) = 0;
  // Whether typed text is shown; off for passwords.
  virtual void SetEcho(bool on) = 0;
};

// A terminal on two file descriptors, in the character set of the locale's
// LC_CTYPE (UTF-8 when the locale names plain ASCII).
std::unique_ptr<CConsoleIo> MakeTerminalIo(int inFd, int outFd);
// GBK text converted to the terminal's character set (TerminalCharset, also
// that of log lines on stdout; unconvertible characters become "?").
std::string GbkToTerminal(std::string_view gbkText);

enum class BoxButtons { kOk, kYesNo };
enum BoxAnswer { kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7 };

class CMainLoop;

class CConsole {
 public:
  // A console whose lines are served on that main loop.
  CConsole(std::unique_ptr<CConsoleIo> io, CMainLoop& mainLoop);
  ~CConsole();

  // Starts the reader thread; every line typed while no dialog waits is
  // handed to onCommand on the main thread (through the main loop).
  void Start(std::function<void(const std::string&)> onCommand);

  // Main thread.
  void Print(std::string_view gbkText);
  void SetTitle(std::string_view title);
  const std::string& Title() const { return m_strTitle; }
  // Waits for the administrator's next line while the main loop goes on
  // serving requests, as a modal dialog does; false when the input ended or
  // the server is shutting down.
  bool ReadLine(std::string& line);
  bool ReadLine(TypedLine& line);
  // The same for a password: the terminal stops echoing before the prompt is
  // shown, so that nothing typed after the prompt appears, and echoes again
  // once the line is read.
  bool ReadPassword(std::string_view prompt, std::string& line);
  // Prints the text and, for Yes/No, asks until one of them is answered.
  // At the end of input the answer is OK, or No.
  int MessageBox(std::string_view text, BoxButtons buttons);

 private:
  void ReadLines();
  void DispatchLines();

  std::unique_ptr<CConsoleIo> m_pIo;
  CMainLoop& m_mainLoop;
  std::string m_strTitle;
  std::function<void(const std::string&)> m_onCommand;
  std::thread m_reader;

  std::mutex m_linesLock;
  std::deque<TypedLine> m_lines;
  std::atomic<bool> m_bInputEnded{false};
  int m_nWaiting = 0;  // main thread: prompts waiting for a line
};

// A field of a dialog as the console asks for it.
struct DialogField {
  std::string label;                 // the control's label, as the window shows it
  std::string* value;                // the member the field is tied to
  std::vector<std::string> choices;  // a combo box's list; shown, typing is free
  bool isCheckBox = false;           // value "Y" or "N"; another answer asks again
  bool isPassword = false;           // read without echo; its value is never shown
  bool isReadOnly = false;           // shown, not asked
  // Runs once the field is answered (also with Enter), as a combo box's
  // selection handler does: it may change the values of the fields after it.
  std::function<void()> afterAnswer = {};
  // For a field that takes a path, the message box that refuses a wrong one:
  // a path typed with a character that GBK lacks is refused with it, so that
  // no file is read or written under a name that was not typed.
  std::string pathRefusal = {};
};

// Runs a dialog: its title, then a prompt per field (Enter keeps the shown
// value), then its OK button (okCaption, 1, or Enter alone) or "取消" (or 2),
// asked again on any other line. On OK, onOk
// decides: true closes the dialog with OK; false (after its message) asks the
// fields again. A path field whose answer lost a character is refused before
// onOk is asked. Returns true for OK, false for 取消 or the end of input.
bool RunDialog(CConsole& console, std::string_view title, const std::vector<DialogField>& fields,
               const std::function<bool()>& onOk, std::string_view okCaption = "确定");
