#pragma once
// Walking GBK text by characters. Positions and lengths count bytes, but a
// search must never match the second byte of a double-byte character against
// an ASCII character, so every search goes through these.
#include <cstddef>
#include <string>
#include <string_view>

// Blank, tab, line feed, carriage return, vertical tab or form feed. These are
// single bytes below every GBK lead and trail byte, so a byte test is safe on
// GBK text.
inline bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

namespace gbk {

inline bool IsLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
inline bool IsTrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE); }

// Length in bytes of the character that starts at pos: 2 for a lead byte
// followed by a valid trail byte, otherwise 1. A lead byte before a quote, a
// field end or any other byte that cannot close a character stands alone, so
// that the walkers see that byte where the database and the clients see it
// (a literal must end where SQLite ends it).
inline std::size_t CharLen(std::string_view text, std::size_t pos) {
  return (pos + 1 < text.size() && IsLeadByte(static_cast<unsigned char>(text[pos])) &&
          IsTrailByte(static_cast<unsigned char>(text[pos + 1])))
             ? 2
             : 1;
}

// First position at or after from where needle starts on a character
// boundary; std::string::npos when there is none. from must be a boundary.
std::size_t Find(std::string_view text, std::string_view needle, std::size_t from = 0);

// First position at or after from of any character of the set (a set of
// GBK characters, single- or double-byte); npos when there is none.
std::size_t FindAnyOf(std::string_view text, std::string_view charSet, std::size_t from = 0);

// The longest start of the text that is at most most bytes long and never
// ends inside a double-byte character: a text cut to fit a width.
std::string_view Leading(std::string_view text, std::size_t most);

// Upper-cases the ASCII letters a to z; double-byte characters stay as they are.
std::string UpperAscii(std::string_view text);

// A path with its "\" separators written "/"; a double-byte character whose
// second byte is 0x5C stays whole.
std::string SlashSeparators(std::string_view path);

}  // namespace gbk
