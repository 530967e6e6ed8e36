#include "platform/Gbk.h"

namespace gbk {

std::size_t Find(std::string_view text, std::string_view needle, std::size_t from) {
  if (needle.empty()) return from <= text.size() ? from : std::string::npos;
  for (std::size_t pos = from; pos < text.size(); pos += CharLen(text, pos)) {
    if (text.compare(pos, needle.size(), needle) == 0) return pos;
  }
  return std::string::npos;
}

static bool SetHolds(std::string_view charSet, std::string_view ch) {
  for (std::size_t pos = 0; pos < charSet.size();) {
    std::size_t len = CharLen(charSet, pos);
    if (charSet.substr(pos, len) == ch) return true;
    pos += len;
  }
  return false;
}

// A byte that is neither a lead nor a trail byte (the control characters
// and most ASCII punctuation) is never part of a double-byte character, so
// a plain byte search finds it where the walk by characters would.
static bool StandsAlone(unsigned char b) { return !IsLeadByte(b) && !IsTrailByte(b); }

static bool AllStandAlone(std::string_view charSet) {
  for (char c : charSet) {
    if (!StandsAlone(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::size_t FindAnyOf(std::string_view text, std::string_view charSet, std::size_t from) {
  if (charSet.size() == 1 && StandsAlone(static_cast<unsigned char>(charSet[0]))) return text.find(charSet[0], from);
  if (AllStandAlone(charSet)) return text.find_first_of(charSet, from);
  for (std::size_t pos = from; pos < text.size();) {
    std::size_t len = CharLen(text, pos);
    if (SetHolds(charSet, text.substr(pos, len))) return pos;
    pos += len;
  }
  return std::string::npos;
}

std::string_view Leading(std::string_view text, std::size_t most) {
  std::size_t end = 0;
  while (end < text.size() && end + CharLen(text, end) <= most) end += CharLen(text, end);
  return text.substr(0, end);
}

std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (std::size_t pos = 0; pos < out.size();) {
    std::size_t len = CharLen(out, pos);
    if (len == 1 && out[pos] >= 'a' && out[pos] <= 'z') out[pos] = static_cast<char>(out[pos] - 'a' + 'A');
    pos += len;
  }
  return out;
}

std::string SlashSeparators(std::string_view path) {
  std::string out(path);
  for (std::size_t at = FindAnyOf(out, "\\"); at != std::string::npos; at = FindAnyOf(out, "\\", at + 1)) out[at] = '/';
  return out;
}

}  // namespace gbk
