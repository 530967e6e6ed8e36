/*
 * Rewrites Jet-style SQL text for SQLite and PostgreSQL without touching what stands inside quoted
 * literals. FindSqlLiterals is the base: it cuts a statement into closed literals, and
 * SqlLiteralMask turns those into one flag per byte. The rewrites walk the text with either of
 * these, test keywords with WordAt and return a new string, or an unchanged copy when the pattern
 * is absent. Nothing is shared between calls, but literal positions and masks index only the exact
 * text they were made from, so each step computes its own.
 */
#include "platform/SqlText.h"

#include "platform/Gbk.h"

namespace {

char UpperAsciiChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Case-insensitive test that word stands at pos as a whole word.
bool WordAt(std::string_view sql, std::size_t pos, std::string_view word) {
  if (pos + word.size() > sql.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    // Only the statement's side is folded, so callers must pass word in capitals.
    if (UpperAsciiChar(sql[pos + i]) != word[i]) return false;
  }
  // A name byte on either side means a longer name: SET is not found in OFFSET or SETTING.
  if (pos > 0 && IsSqlNameByte(static_cast<unsigned char>(sql[pos - 1]))) return false;
  std::size_t after = pos + word.size();
  return after == sql.size() || !IsSqlNameByte(static_cast<unsigned char>(sql[after]));
}

// True when the text before pos, without trailing white space, ends in LIKE.
bool FollowsLike(std::string_view sql, std::size_t pos) {
  while (pos > 0 && IsWhiteSpace(sql[pos - 1])) --pos;
  // The length test comes first because pos is unsigned and pos - 4 would wrap near the start.
  return pos >= 4 && WordAt(sql, pos - 4, "LIKE");
}

// The closing quote of the literal opened at begin, or npos.
std::size_t ClosingQuote(std::string_view sql, std::size_t begin) {
  const char quote = sql[begin];
  for (std::size_t pos = begin + 1; pos < sql.size(); pos += gbk::CharLen(sql, pos)) {
    if (sql[pos] != quote) continue;
    // In 'it''s' the first inner quote has a twin, so both are passed over and the last quote
    // closes. In '' the second quote has no twin and closes an empty literal.
    if (pos + 1 < sql.size() && sql[pos + 1] == quote) {
      ++pos;  // a doubled quote stands for one
      continue;
    }
    return pos;
  }
  return std::string_view::npos;
}

}  // namespace

std::string QuotedSqlText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out.push_back('\'');
  for (char c : text) {
    if (c == '\'') out.push_back('\'');
    out.push_back(c);
  }
  out.push_back('\'');
  return out;
}

std::string QuotedSqlName(std::string_view name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  return out + "\"";
}

bool SameSqlName(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Takes an unsigned char because plain char may be signed, and a double-byte character's bytes
// would then be negative and miss the 0x80 test; callers cast first.
bool IsSqlNameByte(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '_' ||
         byte >= 0x80;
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
    // An unclosed quote also lands here and is stepped over alone, so in it's "a" the later "a" is
    // still found as a literal.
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
  auto copyOutside = [&](std::size_t end) {
    std::string_view text = sql.substr(pos, end - pos);
    out += upperOutside ? gbk::UpperAscii(text) : std::string(text);
  };
  for (const SqlLiteral& literal : FindSqlLiterals(sql)) {
    copyOutside(literal.begin);
    const char quote = sql[literal.begin];
    out.push_back('\'');
    // The bound leaves out the closing quote, so sql[i + 1] is at most that quote. "O'Brien"
    // becomes 'O''Brien', and "a""b" becomes 'a"b'.
    for (std::size_t i = literal.begin + 1; i + 1 < literal.end; ++i) {
      char c = sql[i];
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
  // Each wildcard is swapped byte for byte, so out keeps the length of sql and the literals'
  // positions fit both.
  std::string out(sql);
  for (const SqlLiteral& literal : FindSqlLiterals(sql)) {
    if (!FollowsLike(sql, literal.begin)) continue;
    for (std::size_t i = literal.begin + 1; i + 1 < literal.end; i += gbk::CharLen(sql, i)) {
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
  if (pos >= sql.size() || sql[pos] != '*') return std::string(sql);
  std::string out(sql);
  // Only the star goes; the blanks around it stay, so "DELETE * FROM T" keeps two blanks before
  // FROM.
  out.erase(pos, 1);
  return out;
}

std::string ReplaceBooleanWords(std::string_view sql) {
  std::string out;
  out.reserve(sql.size());
  std::vector<bool> inLiteral = SqlLiteralMask(sql);
  for (std::size_t pos = 0; pos < sql.size();) {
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
    // Copying whole characters keeps pos off the second byte of a double-byte character, which can
    // have the value of an ASCII letter.
    std::size_t len = gbk::CharLen(sql, pos);
    out.append(sql.substr(pos, len));
    pos += len;
  }
  return out;
}

namespace {

std::size_t SkipSpaces(std::string_view sql, std::size_t pos) {
  while (pos < sql.size() && IsWhiteSpace(sql[pos])) ++pos;
  return pos;
}

// First position at or after from where word stands as a whole word outside literals.
std::size_t FindWordOutside(std::string_view sql, const std::vector<bool>& inLiteral, std::string_view word,
                            std::size_t from) {
  for (std::size_t pos = from; pos < sql.size(); pos += gbk::CharLen(sql, pos)) {
    if (!inLiteral[pos] && WordAt(sql, pos, word)) return pos;
  }
  return std::string_view::npos;
}

// End of the name (name bytes) that starts at pos.
std::size_t NameEnd(std::string_view sql, std::size_t pos) {
  while (pos < sql.size() && IsSqlNameByte(static_cast<unsigned char>(sql[pos]))) ++pos;
  return pos;
}

}  // namespace

// Works in two states: at a target it may drop a qualifier, otherwise it copies characters until a
// comma outside parentheses starts the next target. "UPDATE T SET T.A = F(T.B, 1), T.C = 2" gives
// "UPDATE T SET A = F(T.B, 1), C = 2": the comma inside F( ) is at depth 1 and starts no target.
std::string StripSetQualifiers(std::string_view sql) {
  std::size_t start = SkipSpaces(sql, 0);
  if (!WordAt(sql, start, "UPDATE")) return std::string(sql);
  std::vector<bool> inLiteral = SqlLiteralMask(sql);
  std::size_t set = FindWordOutside(sql, inLiteral, "SET", start + 6);
  if (set == std::string_view::npos) return std::string(sql);
  std::size_t where = FindWordOutside(sql, inLiteral, "WHERE", set + 3);
  std::size_t listEnd = where == std::string_view::npos ? sql.size() : where;

  std::string out(sql.substr(0, set + 3));
  std::size_t pos = set + 3;
  int depth = 0;
  bool atTarget = true;
  while (pos < listEnd) {
    if (atTarget) {
      std::size_t name = SkipSpaces(sql, pos);
      std::size_t nameEnd = NameEnd(sql, name);
      // Needs a bare name, a dot and another bare name; a quoted name on either side leaves the
      // target as written.
      if (nameEnd > name && nameEnd < listEnd && sql[nameEnd] == '.' && NameEnd(sql, nameEnd + 1) > nameEnd + 1) {
        out.append(sql.substr(pos, name - pos));
        pos = nameEnd + 1;  // the qualifier and its dot are dropped
      }
      // Cleared even when nothing was dropped, since pos may not have moved and the loop would
      // otherwise repeat forever.
      atTarget = false;
      continue;
    }
    std::size_t len = gbk::CharLen(sql, pos);
    if (!inLiteral[pos]) {
      if (sql[pos] == '(') ++depth;
      else if (sql[pos] == ')') --depth;
      else if (sql[pos] == ',' && depth == 0) atTarget = true;
    }
    out.append(sql.substr(pos, len));
    pos += len;
  }
  out.append(sql.substr(listEnd));
  return out;
}

std::string MatchBlankForEmptyText(std::string_view sql) {
  std::vector<bool> inLiteral = SqlLiteralMask(sql);
  std::size_t where = FindWordOutside(sql, inLiteral, "WHERE", 0);
  // Without a WHERE an = '' can be an assignment, which must keep its exact value; for the same
  // reason literals before the WHERE are skipped below.
  if (where == std::string_view::npos) return std::string(sql);
  std::string out;
  std::size_t copied = 0;
  for (const SqlLiteral& literal : FindSqlLiterals(sql)) {
    if (literal.begin < where || literal.end - literal.begin != 2 || sql[literal.begin] != '\'') continue;
    // From the empty literal the walk goes backwards over blanks, the "=", blanks and the column
    // name, never past copied, where text already written ends.
    std::size_t pos = literal.begin;
    while (pos > copied && IsWhiteSpace(sql[pos - 1])) --pos;
    if (pos == copied || sql[pos - 1] != '=') continue;
    --pos;
    // The "=" of <=, >= or != belongs to another comparison, which must stay.
    if (pos > 0 && (sql[pos - 1] == '<' || sql[pos - 1] == '>' || sql[pos - 1] == '!')) continue;
    while (pos > copied && IsWhiteSpace(sql[pos - 1])) --pos;
    std::size_t nameEnd = pos;
    while (pos > copied && !inLiteral[pos - 1] &&
           (IsSqlNameByte(static_cast<unsigned char>(sql[pos - 1])) || sql[pos - 1] == '.')) {
      --pos;
    }
    // No name, or one starting with a digit or dot, is not a column: "1 = ''" stays.
    if (pos == nameEnd || (sql[pos] >= '0' && sql[pos] <= '9') || sql[pos] == '.') continue;
    out.append(sql.substr(copied, pos - copied));
    out.append(sql.substr(pos, nameEnd - pos)).append(" IN ('', ' ')");
    // Resuming after the literal drops the old "= ''": "WHERE T.A = '' AND B = 1" becomes "WHERE
    // T.A IN ('', ' ') AND B = 1".
    copied = literal.end;
  }
  out.append(sql.substr(copied));
  return out;
}

bool HoldsOneStatement(std::string_view sql) {
  std::vector<bool> inLiteral = SqlLiteralMask(sql);
  bool ended = false;
  for (std::size_t pos = 0; pos < sql.size(); pos += gbk::CharLen(sql, pos)) {
    // A ";" inside a literal ends nothing, but a literal after a real ";" is already a second
    // statement. "A; ;" passes, "A; B" does not, and an empty text passes.
    if (inLiteral[pos]) {
      if (ended) return false;
      continue;
    }
    if (sql[pos] == ';') ended = true;
    else if (ended && !IsWhiteSpace(sql[pos])) return false;
  }
  return true;
}
