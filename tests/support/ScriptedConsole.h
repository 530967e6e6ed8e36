#pragma once
// A console terminal for in-process tests of the administrator's commands:
// it types the given lines, then ends, and keeps what is written; a test may
// act when a text is written (the question of a command, say).
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "shell/Console.h"

namespace testshell {

class CScriptedIo : public CConsoleIo {
 public:
  // onWrite, where given, sees each text as it is written (main thread).
  CScriptedIo(std::deque<std::string> typed, std::string& written,
              std::function<void(std::string_view text)> onWrite = {})
      : m_typed(std::move(typed)), m_written(written), m_onWrite(std::move(onWrite)) {}
  void Write(std::string_view gbkText) override {
    {
      std::lock_guard guard(m_lock);
      m_written += gbkText;
    }
    if (m_onWrite) m_onWrite(gbkText);
  }
  bool ReadLine(TypedLine& line) override {
    std::lock_guard guard(m_lock);
    if (m_typed.empty()) return false;
    line = {m_typed.front(), ""};
    m_typed.pop_front();
    return true;
  }
  void SetEcho(bool) override {}

 private:
  std::mutex m_lock;
  std::deque<std::string> m_typed;
  std::string& m_written;
  std::function<void(std::string_view text)> m_onWrite;
};

}  // namespace testshell
