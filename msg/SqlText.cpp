/*
 * Finds the quoted literals of an SQL text and rewrites the text around or inside them.
 * FindSqlLiterals is the base that the literal, LIKE and boolean rewrites share, so they agree on
 * where a literal begins and ends. Each rewrite returns a new string and keeps no state between
 * calls.
 */
#include "msg/SqlText.h"

#include "msg/Gbk.h"
#include "msg/TextHelpers.h"

namespace {

char UpperAsciiChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Case-insensitive test that word stands at pos as a whole word.
bool WordAt(std::string_view sql, std::size_t pos, std::string_view word) {
  if (pos + word.size() > sql.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    // Only the SQL side is folded, so word must be given in capitals.
    if (UpperAsciiChar(sql[pos + i]) != word[i]) return false;
  }
  if (pos > 0 && IsSqlNameByte(static_cast<unsigned char>(sql[pos - 1]))) return false;
  std::size_t after = pos + word.size();
  return after == sql.size() || !IsSqlNameByte(static_cast<unsigned char>(sql[after]));
}

// True when the text before pos, without trailing white space, ends in LIKE.
bool FollowsLike(std::string_view sql, std::size_t pos) {
  while (pos > 0 && IsWhiteSpace(sql[pos - 1])) --pos;
  // The test against 4 keeps pos - 4 from wrapping below zero; WordAt turns down a longer name
  // such as UNLIKE.
  return pos >= 4 && WordAt(sql, pos - 4, "LIKE");
}

// The closing quote of the literal opened at begin, or npos.
std::size_t ClosingQuote(std::string_view sql, std::size_t begin) {
  const char quote = sql[begin];
  for (std::size_t pos = begin + 1; pos < sql.size(); pos += gbk::CharLen(sql, pos)) {
    if (sql[pos] != quote) continue;
    if (pos + 1 < sql.size() && sql[pos + 1] == quote) {
      // In 'a''b' the quotes at 2 and 3 are passed over together and 5 is returned.
      ++pos;  // a doubled quote stands for one
      continue;
    }
    return pos;
  }
  return std::string_view::npos;
}

}  // namespace

// Bytes from 0x80 up count as part of a name, so a keyword directly followed by a Chinese
// character is not taken for a whole word.
bool IsSqlNameByte(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
         byte == '_' || byte >= 0x80;
}

std::vector<SqlLiteral> FindSqlLiterals(std::string_view sql) {
  std::vector<SqlLiteral> literals;
  for (std::size_t pos = 0; pos < sql.size();) {
    if (sql[pos] == '\'' || sql[pos] == '"') {
      std::size_t close = ClosingQuote(sql, pos);
      if (close != std::string_view::npos) {
        literals.push_back({pos, close + 1});
        pos = close + 1;
        continue;
      }
    }
    // Also reached for a quote that is never closed: it counts as plain text and the search goes
    // on behind it, so in it's "a" the literal "a" is still found.
    pos += gbk::CharLen(sql, pos);
  }
  return literals;
}

std::vector<bool> SqlLiteralMask(std::string_view sql) {
  std::vector<bool> mask(sql.size(), false);
  for (const SqlLiteral& literal : FindSqlLiterals(sql)) {
    for (std::size_t i = literal.begin; i < literal.end; ++i) mask[i] = true;
  }
  return mask;
}

std::string NormalizeSqlLiterals(std::string_view sql, bool upperOutside) {
  std::string out;
  out.reserve(sql.size() + 8);
  std::size_t pos = 0;
  // Uses pos by reference and copies from the end of the last literal, so pos must move on before
  // the next call.
  auto copyOutside = [&](std::size_t end) {
    std::string_view text = sql.substr(pos, end - pos);
    out += upperOutside ? gbk::UpperAscii(text) : std::string(text);
  };
  for (const SqlLiteral& literal : FindSqlLiterals(sql)) {
    copyOutside(literal.begin);
    const char quote = sql[literal.begin];
    out.push_back('\'');
    for (std::size_t i = literal.begin + 1; i + 1 < literal.end; ++i) {
      char c = sql[i];
      // Examples with both kinds of quote: "O'Brien" becomes 'O''Brien', and "a""b" becomes 'a"b'.
      if (c == quote && sql[i + 1] == quote) ++i;  // a doubled quote of its own kind is one character
      if (c == '\'') out.push_back('\'');
      out.push_back(c);
    }
    out.push_back('\'');
    pos = literal.end;
  }
  copyOutside(sql.size());
  return out;
}

std::string TranslateLikeWildcards(std::string_view sql) {
  std::string out(sql);
  for (const SqlLiteral& literal : FindSqlLiterals(sql)) {
    if (!FollowsLike(sql, literal.begin)) continue;
    for (std::size_t i = literal.begin + 1; i + 1 < literal.end; i += gbk::CharLen(sql, i)) {
      // Each replacement is one byte for one, so offsets found in sql stay valid in out.
      if (out[i] == '*') out[i] = '%';
      else if (out[i] == '?') out[i] = '_';
    }
  }
  return out;
}

std::string DropDeleteStar(std::string_view sql) {
  std::size_t pos = 0;
  while (pos < sql.size() && IsWhiteSpace(sql[pos])) ++pos;
  if (!WordAt(sql, pos, "DELETE")) return std::string(sql);
  pos += 6;
  while (pos < sql.size() && IsWhiteSpace(sql[pos])) ++pos;
  // A star elsewhere, as in COUNT(*), is left alone.
  if (pos >= sql.size() || sql[pos] != '*') return std::string(sql);
  std::string out(sql);
  out.erase(pos, 1);
  return out;
}

std::string ReplaceBooleanWords(std::string_view sql) {
  std::string out;
  out.reserve(sql.size());
  std::vector<bool> inLiteral = SqlLiteralMask(sql);
  for (std::size_t pos = 0; pos < sql.size();) {
    // Only a blank or "=" lets a word be replaced: a=TRUE gives a=1, but (TRUE) stays as it is.
    bool afterSeparator = pos > 0 && (sql[pos - 1] == ' ' || sql[pos - 1] == '=');
    if (!inLiteral[pos] && afterSeparator) {
      if (WordAt(sql, pos, "FALSE")) {
        out.push_back('0');
        pos += 5;
        continue;
      }
      if (WordAt(sql, pos, "TRUE")) {
        out.push_back('1');
        pos += 4;
        continue;
      }
    }
    std::size_t len = gbk::CharLen(sql, pos);
    out.append(sql.substr(pos, len));
    pos += len;
  }
  return out;
}
