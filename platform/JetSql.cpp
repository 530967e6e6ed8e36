/*
 * Turns Jet SQL into ODBC or SQLite text by passing one string through a chain of rewrites, each
 * taking the result of the one before.
 */
#include "platform/JetSql.h"

#include <vector>

#include "platform/Gbk.h"
#include "platform/SqlText.h"

namespace {

bool IsLetterOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// The word at the start of text: its letters followed by no letter or digit.
bool StartsWithWord(std::string_view text, std::string_view word) {
  return text.substr(0, word.size()) == word && (text.size() == word.size() || !IsLetterOrDigit(text[word.size()]));
}

std::size_t FindOutsideLiterals(std::string_view sql, std::string_view needle) {
  std::vector<bool> inLiteral = SqlLiteralMask(sql);
  // After a match inside a literal the search moves on by a whole GBK character, not by one byte.
  for (std::size_t pos = gbk::Find(sql, needle); pos != std::string::npos;
       pos = gbk::Find(sql, needle, pos + gbk::CharLen(sql, pos))) {
    bool outside = true;
    for (std::size_t i = pos; i < pos + needle.size(); ++i) outside = outside && !inLiteral[i];
    if (outside) return pos;
  }
  return std::string::npos;
}

}  // namespace

std::string DropAlwaysTrueCondition(std::string_view sql) {
  std::size_t pos = FindOutsideLiterals(sql, " 1 ");
  if (pos == std::string::npos || pos == 0) return std::string(sql);
  std::string_view before = sql.substr(0, pos);
  while (!before.empty() && IsWhiteSpace(before.back())) before.remove_suffix(1);
  std::string_view after = sql.substr(pos + 3);
  while (!after.empty() && IsWhiteSpace(after.front())) after.remove_prefix(1);
  // Only upper-case WHERE matches, so this step needs text that is already upper-cased.
  if (before.size() <= 5 || before.substr(before.size() - 5) != "WHERE") return std::string(sql);
  std::string out;
  // The whole-word test matters: in "T WHERE 1 ORDER BY X" the rest starts with OR, but the D
  // after it sends it to the last branch, giving "T  ORDER BY X".
  if (StartsWithWord(after, "AND")) {
    out.append(before).append(" ").append(after.substr(3));
  } else if (StartsWithWord(after, "OR")) {
    out.append(before).append(" ").append(after.substr(2));
  } else {
    out.append(before.substr(0, before.size() - 5)).append(" ").append(after);
  }
  return out;
}

std::string JetSqlToOdbc(std::string_view sql) {
  std::string out = NormalizeSqlLiterals(sql, true);
  out = TranslateLikeWildcards(out);
  out = DropDeleteStar(out);
  // Runs before TRUE becomes 1, so "WHERE TRUE AND" keeps its condition.
  out = DropAlwaysTrueCondition(out);
  return ReplaceBooleanWords(out);
}

std::string JetSqlToSqlite(std::string_view sql) {
  std::string out = NormalizeSqlLiterals(sql, false);
  out = TranslateLikeWildcards(out);
  out = DropDeleteStar(out);
  out = StripSetQualifiers(out);
  out = ReplaceBooleanWords(out);
  return MatchBlankForEmptyText(out);
}
