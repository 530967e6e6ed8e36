#include "platform/GbkCollation.h"

#include <algorithm>
#include <string_view>

#include "platform/Gbk.h"

namespace {

unsigned char FoldedAscii(unsigned char byte) {
  return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

// The bytes of a text with every single-byte capital letter made small; the
// bytes of double-byte characters pass unchanged.
class FoldedBytes {
 public:
  explicit FoldedBytes(std::string_view text) : m_text(text) {}
  bool AtEnd() const { return m_pos >= m_text.size(); }

  unsigned char Next() {
    const unsigned char byte = static_cast<unsigned char>(m_text[m_pos]);
    const bool startsCharacter = !m_trailNext;
    m_trailNext = startsCharacter && gbk::CharLen(m_text, m_pos) == 2;
    ++m_pos;
    return startsCharacter ? FoldedAscii(byte) : byte;
  }

 private:
  std::string_view m_text;
  std::size_t m_pos = 0;
  bool m_trailNext = false;
};

// The length of the texts' common start of ASCII bytes on both sides, where
// every byte is a character of its own and compares as FoldedBytes would
// compare it, and that start's order: the walk by characters needs to begin
// only at the first byte that may lead a double-byte character (most keys are
// ASCII codes and never get there). order is nonzero where the start decides.
struct AsciiStart {
  std::size_t length;
  int order;
};
AsciiStart CompareAsciiStart(std::string_view left, std::string_view right) {
  const std::size_t common = std::min(left.size(), right.size());
  std::size_t i = 0;
  for (; i < common; ++i) {
    const auto x = static_cast<unsigned char>(left[i]), y = static_cast<unsigned char>(right[i]);
    if ((x | y) >= 0x80) break;
    if (x == y) continue;
    const int difference = int{FoldedAscii(x)} - int{FoldedAscii(y)};
    if (difference != 0) return {i, difference};
  }
  return {i, 0};
}

int CompareBytes(std::string_view left, std::string_view right) {
  const int order = left.compare(right);
  return (order > 0) - (order < 0);
}

}  // namespace

int CompareGbkNoCase(void* comparison, int leftSize, const void* left, int rightSize, const void* right) {
  const std::string_view leftText(static_cast<const char*>(left), static_cast<std::size_t>(leftSize));
  const std::string_view rightText(static_cast<const char*>(right), static_cast<std::size_t>(rightSize));
  if (comparison != nullptr && *static_cast<const TextComparison*>(comparison) == TextComparison::kByBytes) {
    return CompareBytes(leftText, rightText);
  }
  const AsciiStart start = CompareAsciiStart(leftText, rightText);
  if (start.order != 0) return start.order;
  FoldedBytes a(leftText.substr(start.length));
  FoldedBytes b(rightText.substr(start.length));
  while (!a.AtEnd() && !b.AtEnd()) {
    const int difference = int{a.Next()} - int{b.Next()};
    if (difference != 0) return difference;
  }
  return (a.AtEnd() ? 0 : 1) - (b.AtEnd() ? 0 : 1);
}
