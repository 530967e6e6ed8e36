#include "shell/Console.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "net/MainLoop.h"

namespace {

class CTerminalIo : public CConsoleIo {
 public:
  CTerminalIo(int inFd, int outFd) : m_inFd(inFd), m_outFd(outFd), m_strCharset(TerminalCharset()) {}

  void Write(std::string_view gbkText) override {
    std::string text = ConvertCharset(gbkText, "GBK", m_strCharset);
    for (std::size_t done = 0; done < text.size();) {
      ssize_t n = ::write(m_outFd, text.data() + done, text.size() - done);
      if (n <= 0 && errno != EINTR) return;
      if (n > 0) done += static_cast<std::size_t>(n);
    }
  }

  bool ReadLine(TypedLine& line) override {
    std::string raw;
    char c;
    for (;;) {
      ssize_t n = ::read(m_inFd, &c, 1);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (raw.empty()) return false;
        break;
      }
      if (c == '\n') break;
      raw.push_back(c);
    }
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    line.text = TerminalToGbk(raw, &line.unheld);
    return true;
  }

  void SetEcho(bool on) override {
    termios settings{};
    if (tcgetattr(m_inFd, &settings) != 0) return;
    if (on) settings.c_lflag |= ECHO;
    else settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(m_inFd, TCSANOW, &settings);
  }

 private:
  int m_inFd;
  int m_outFd;
  std::string m_strCharset;
};

}  // namespace

std::string GbkToTerminal(std::string_view gbkText) { return ConvertCharset(gbkText, "GBK", TerminalCharset()); }

std::unique_ptr<CConsoleIo> MakeTerminalIo(int inFd, int outFd) { return std::make_unique<CTerminalIo>(inFd, outFd); }

CConsole::CConsole(std::unique_ptr<CConsoleIo> io, CMainLoop& mainLoop) : m_pIo(std::move(io)), m_mainLoop(mainLoop) {}

CConsole::~CConsole() {
  if (!m_reader.joinable()) return;
  // A reader whose input ended is finishing its last post; one still blocked
  // in a read of the terminal ends with the process.
  if (m_bInputEnded) m_reader.join();
  else m_reader.detach();
}

void CConsole::Start(std::function<void(const std::string&)> onCommand) {
  m_onCommand = std::move(onCommand);
  m_reader = std::thread([this] { ReadLines(); });
}

void CConsole::ReadLines() {
  TypedLine line;
  while (m_pIo->ReadLine(line)) {
    {
      std::lock_guard guard(m_linesLock);
      m_lines.push_back(line);
    }
    m_mainLoop.PostConsoleCommand([this] { DispatchLines(); });
  }
  m_bInputEnded = true;
  m_mainLoop.PostConsoleCommand([] {});  // wakes a prompt that waits
}

void CConsole::DispatchLines() {
  if (m_nWaiting > 0) return;  // a prompt takes the lines itself
  for (;;) {
    std::string line;
    {
      std::lock_guard guard(m_linesLock);
      if (m_lines.empty()) return;
      line = std::move(m_lines.front().text);
      m_lines.pop_front();
    }
    if (m_onCommand) m_onCommand(line);
  }
}

void CConsole::Print(std::string_view gbkText) { m_pIo->Write(gbkText); }

void CConsole::SetTitle(std::string_view title) {
  m_strTitle = title;
  Print("== " + m_strTitle + " ==\n");
}

bool CConsole::ReadPassword(std::string_view prompt, std::string& line) {
  m_pIo->SetEcho(false);
  Print(prompt);
  bool read = ReadLine(line);
  m_pIo->SetEcho(true);
  Print("\n");
  return read;
}

bool CConsole::ReadLine(std::string& line) {
  TypedLine typed;
  if (!ReadLine(typed)) return false;
  line = std::move(typed.text);
  return true;
}

bool CConsole::ReadLine(TypedLine& line) {
  auto lineReady = [this] {
    std::lock_guard guard(m_linesLock);
    return !m_lines.empty() || m_bInputEnded;
  };
  ++m_nWaiting;
  bool served = m_mainLoop.RunUntil(lineReady);
  --m_nWaiting;
  std::lock_guard guard(m_linesLock);
  if (!served || m_lines.empty()) return false;
  line = std::move(m_lines.front());
  m_lines.pop_front();
  return true;
}

namespace {

bool IsYes(const std::string& answer) { return answer == "Y" || answer == "y" || answer == "是"; }
bool IsNo(const std::string& answer) { return answer == "N" || answer == "n" || answer == "否"; }

}  // namespace

int CConsole::MessageBox(std::string_view text, BoxButtons buttons) {
  Print(std::string(text) + "\n");
  if (buttons == BoxButtons::kOk) {
    Print("[确定]\n");
    return kIdOk;
  }
  for (;;) {
    Print("[是(Y)/否(N)] ");
    std::string answer;
    if (!ReadLine(answer)) return kIdNo;
    if (IsYes(answer)) return kIdYes;
    if (IsNo(answer)) return kIdNo;
  }
}

namespace {

std::string ShownValue(const DialogField& field) {
  if (field.isCheckBox) return *field.value == "Y" ? "Y" : "N";
  if (field.isPassword) return field.value->empty() ? "" : "******";
  return *field.value;
}

// A check box takes what a message box takes for Yes and No, and Enter.
bool IsCheckBoxAnswer(const std::string& answer) { return answer.empty() || IsYes(answer) || IsNo(answer); }

// Reads the field's answer after its prompt: a check box asks again until
// it is answered Yes or No (or Enter); false at the end of input.
bool ReadAnswer(CConsole& console, const DialogField& field, const std::string& prompt, TypedLine& answer) {
  if (field.isPassword) return console.ReadPassword(prompt, answer.text);
  do {
    console.Print(prompt);
    if (!console.ReadLine(answer)) return false;
  } while (field.isCheckBox && !IsCheckBoxAnswer(answer.text));
  return true;
}

// Asks one field; false at the end of input. unheld keeps what the field's
// value could not hold of what was typed: Enter keeps it with the value.
bool AskField(CConsole& console, const DialogField& field, std::string& unheld) {
  if (field.isReadOnly) {
    console.Print(field.label + *field.value + "\n");
    return true;
  }
  std::string prompt = field.label;
  if (!field.choices.empty()) {
    prompt += " (";
    for (std::size_t i = 0; i < field.choices.size(); ++i) prompt += (i ? "/" : "") + field.choices[i];
    prompt += ")";
  }
  if (field.isCheckBox) prompt += " (Y/N)";
  prompt += " [" + ShownValue(field) + "] ";
  TypedLine answer;
  if (!ReadAnswer(console, field, prompt, answer)) return false;
  if (!answer.text.empty() && field.isCheckBox) {
    *field.value = IsYes(answer.text) ? "Y" : "N";
  } else if (!answer.text.empty()) {
    *field.value = answer.text;
    unheld = answer.unheld;
  }
  if (field.afterAnswer) field.afterAnswer();
  return true;
}

// Refuses, in its field's box, the first path whose typed text lost
// characters; unheld[i] is what field i lost.
bool AnyPathRefused(CConsole& console, const std::vector<DialogField>& fields, const std::vector<std::string>& unheld) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].pathRefusal.empty() || unheld[i].empty()) continue;
    console.MessageBox(fields[i].pathRefusal + "：路径中的字符 " + unheld[i] + " 不能用GBK表示", BoxButtons::kOk);
    return true;
  }
  return false;
}

}  // namespace

bool RunDialog(CConsole& console, std::string_view title, const std::vector<DialogField>& fields,
               const std::function<bool()>& onOk, std::string_view okCaption) {
  std::vector<std::string> unheld(fields.size());
  for (;;) {
    console.Print("-- " + std::string(title) + " --\n");
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (!AskField(console, fields[i], unheld[i])) return false;
    }
    for (;;) {
      console.Print("[" + std::string(okCaption) + "(1)/取消(2)] ");
      std::string answer;
      if (!console.ReadLine(answer)) return false;
      if (answer == "2" || answer == "取消") return false;
      if (answer == "1" || answer == okCaption || answer.empty()) break;
    }
    if (!AnyPathRefused(console, fields, unheld) && onOk()) return true;
  }
}
