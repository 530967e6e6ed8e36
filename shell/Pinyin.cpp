#include "shell/Pinyin.h"

#include <sstream>
#include <vector>

#include "msg/TextHelpers.h"

namespace {

struct InitialRange {
  char initial;
  unsigned from;
  unsigned to;
};

std::vector<InitialRange> ReadRanges() {
  std::vector<InitialRange> ranges;
  std::istringstream lines{std::string(PinyinInitialsText())};
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string initial, from, to;
    fields >> initial >> from >> to;
    ranges.push_back({initial[0], static_cast<unsigned>(std::stoul(from, nullptr, 16)),
                      static_cast<unsigned>(std::stoul(to, nullptr, 16))});
  }
  return ranges;
}

const std::vector<InitialRange>& Ranges() {
  static const std::vector<InitialRange> ranges = ReadRanges();
  return ranges;
}

bool IsAsciiAlnum(unsigned char b) {
  return (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
}

// How many bytes a byte that is neither a letter, a digit nor part of a
// double-byte character takes: itself and the byte after it, as the clients'
// short-name searches take it, unless that byte begins a double-byte
// character, which keeps its two bytes together. A lead byte whose trail
// byte is missing or invalid stands alone.
std::size_t SignLength(std::string_view text, std::size_t pos) {
  if (gbk::IsLeadByte(static_cast<unsigned char>(text[pos]))) return 1;
  if (pos + 1 >= text.size() || gbk::CharLen(text, pos + 1) == 2) return 1;
  return 2;
}

}  // namespace

std::string PinyinInitial(std::string_view character) {
  if (character.size() < 2) return "";
  const unsigned code = static_cast<unsigned char>(character[0]) * 256u + static_cast<unsigned char>(character[1]);
  for (const InitialRange& range : Ranges()) {
    if (code >= range.from && code <= range.to) return std::string(1, range.initial);
  }
  return "";
}

std::string PinyinAbbrev(std::string_view text) {
  std::string abbrev;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (IsAsciiAlnum(static_cast<unsigned char>(text[pos]))) {
      abbrev += text[pos++];
    } else if (gbk::CharLen(text, pos) == 2) {
      abbrev += PinyinInitial(text.substr(pos, 2));
      pos += 2;
    } else {
      pos += SignLength(text, pos);
    }
  }
  return gbk::UpperAscii(abbrev);
}
