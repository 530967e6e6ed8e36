#include "shell/Console.h"

#include <iconv.h>
#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "net/MainLoop.h"

std::string ConvertCharset(std::string_view text, const std::string& from, const std::string& to) {
  iconv_t cd = iconv_open(to.c_str(), from.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(text);
  std::string out;
  std::string in(text);
  char* inPtr = in.data();
  size_t inLeft = in.size();
  char buffer[1024];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    out.append(buffer, outPtr - buffer);
    if (result == static_cast<size_t>(-1) && errno != E2BIG) {
      out.push_back('?');  // a byte or character that cannot be converted
      ++inPtr;
      --inLeft;
    }
  }
  iconv_close(cd);
  return out;
}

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

  bool ReadLine(std::string& gbkLine) override {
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
    gbkLine = ConvertCharset(raw, m_strCharset, "GBK");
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

std::string TerminalCharset() {
  std::string codeset = nl_langinfo(CODESET);
  if (codeset.empty() || codeset == "ANSI_X3.4-1968" || codeset == "ASCII") return "UTF-8";
  return codeset;
}

std::string GbkToTerminal(std::string_view gbkText) { return ConvertCharset(gbkText, "GBK", TerminalCharset()); }

std::string GbkToFileName(std::string_view gbkPath) { return GbkToTerminal(gbkPath); }

std::string FileNameToGbk(std::string_view path) { return ConvertCharset(path, TerminalCharset(), "GBK"); }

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
  std::string line;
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
      line = std::move(m_lines.front());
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
bool ReadAnswer(CConsole& console, const DialogField& field, const std::string& prompt, std::string& answer) {
  if (field.isPassword) return console.ReadPassword(prompt, answer);
  do {
    console.Print(prompt);
    if (!console.ReadLine(answer)) return false;
  } while (field.isCheckBox && !IsCheckBoxAnswer(answer));
  return true;
}

// Asks one field; false at the end of input.
bool AskField(CConsole& console, const DialogField& field) {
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
  std::string answer;
  if (!ReadAnswer(console, field, prompt, answer)) return false;
  if (!answer.empty() && field.isCheckBox) {
    *field.value = IsYes(answer) ? "Y" : "N";
  } else if (!answer.empty()) {
    *field.value = answer;
  }
  if (field.afterAnswer) field.afterAnswer();
  return true;
}

}  // namespace

bool RunDialog(CConsole& console, std::string_view title, const std::vector<DialogField>& fields,
               const std::function<bool()>& onOk, std::string_view okCaption) {
  for (;;) {
    console.Print("-- " + std::string(title) + " --\n");
    for (const DialogField& field : fields) {
      if (!AskField(console, field)) return false;
    }
    for (;;) {
      console.Print("[" + std::string(okCaption) + "(1)/取消(2)] ");
      std::string answer;
      if (!console.ReadLine(answer)) return false;
      if (answer == "2" || answer == "取消") return false;
      if (answer == "1" || answer == okCaption || answer.empty()) break;
    }
    if (onOk()) return true;
  }
}
