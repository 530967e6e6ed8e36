/*
 * Converts text with iconv in one loop, Convert, whose callers choose the character sets and what
 * replaces a byte that cannot be converted: "?" or an escape. The locale's character set is asked
 * for at each call, so a changed locale takes effect at once.
 */
#include "platform/Charsets.h"

#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
#include <cstdio>

namespace {

// Each byte that cannot be converted goes to lost, which says what stands in
// its place; lost bytes of one character come one after another.
template <typename Lost>
std::string Convert(std::string_view text, const std::string& from, const std::string& to, Lost lost) {
  iconv_t cd = iconv_open(to.c_str(), from.c_str());
  // A pair of sets that iconv does not know leaves the text unchanged, and lost is never called.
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
      lost(out, static_cast<unsigned char>(*inPtr));
      ++inPtr;
      --inLeft;
    }
  }
  iconv_close(cd);
  return out;
}

std::string Escaped(unsigned char byte) {
  // Backslash, x, two digits and the closing null: byte 0xE9 becomes "\xE9".
  char escaped[5];
  std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
  return escaped;
}

}  // namespace

std::string ConvertCharset(std::string_view text, const std::string& from, const std::string& to) {
  return Convert(text, from, to, [](std::string& out, unsigned char) { out.push_back('?'); });
}

std::string TerminalCharset() {
  std::string codeset = nl_langinfo(CODESET);
  if (codeset.empty() || codeset == "ANSI_X3.4-1968" || codeset == "ASCII") return "UTF-8";
  return codeset;
}

std::string TerminalToGbk(std::string_view text, std::string* unheld) {
  if (unheld) unheld->clear();
  return Convert(text, TerminalCharset(), "GBK", [unheld](std::string& out, unsigned char byte) {
    out.push_back('?');
    if (unheld) *unheld += Escaped(byte);
  });
}

std::string GbkToFileName(std::string_view gbkPath) { return ConvertCharset(gbkPath, "GBK", TerminalCharset()); }

std::string FileNameToGbk(std::string_view path) {
  return Convert(path, TerminalCharset(), "GBK", [](std::string& out, unsigned char byte) { out += Escaped(byte); });
}
