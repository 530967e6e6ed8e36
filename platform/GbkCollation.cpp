#include "platform/GbkCollation.h"

#include <string_view>

#include "platform/Gbk.h"

namespace {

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
    if (startsCharacter && byte >= 'A' && byte <= 'Z') return static_cast<unsigned char>(byte - 'A' + 'a');
    return byte;
  }

 private:
  std::string_view m_text;
  std::size_t m_pos = 0;
  bool m_trailNext = false;
};

}  // namespace

int CompareGbkNoCase(void*, int leftSize, const void* left, int rightSize, const void* right) {
  FoldedBytes a(std::string_view(static_cast<const char*>(left), static_cast<std::size_t>(leftSize)));
  FoldedBytes b(std::string_view(static_cast<const char*>(right), static_cast<std::size_t>(rightSize)));
  while (!a.AtEnd() && !b.AtEnd()) {
    const int difference = int{a.Next()} - int{b.Next()};
    if (difference != 0) return difference;
  }
  return (a.AtEnd() ? 0 : 1) - (b.AtEnd() ? 0 : 1);
}
