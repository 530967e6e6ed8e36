#pragma once
// Literal-aware pieces of the Jet SQL rewrites. The statement is cut into
// quoted literals and the text between them; each step changes only the text
// it is meant for. Searching goes by GBK characters.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A closed literal: begin is its opening quote, end one past its closing quote.
struct SqlLiteral {
  std::size_t begin;
  std::size_t end;
};

// A text as an SQL literal: between single quotes, each quote inside doubled.
// The one quoting of values for statements that must stay text; the walkers
// never pair a lead byte with a quote, so the literal ends where the database
// ends it whatever bytes the value holds.
std::string QuotedSqlText(std::string_view text);

// A name (a table's, a column's) as an SQL identifier: between double
// quotes, each double quote inside doubled.
std::string QuotedSqlName(std::string_view name);
// Whether two names of tables or columns are the same, ASCII capitals aside,
// as SQLite compares them.
bool SameSqlName(std::string_view a, std::string_view b);

// The literals of a statement. A literal begins at a single or double quote
// and ends at the next quote of the same kind; two adjacent quotes of its kind
// stand for one. A quote whose literal never ends is ordinary text.
std::vector<SqlLiteral> FindSqlLiterals(std::string_view sql);

// Per byte: true inside a literal, quotes included.
std::vector<bool> SqlLiteralMask(std::string_view sql);

// Writes every literal between single quotes with the characters it holds
// (single quotes doubled, double quotes once); with upperOutside, the text
// outside literals is upper-cased (ASCII letters only).
std::string NormalizeSqlLiterals(std::string_view sql, bool upperOutside);

// In every literal that is the pattern of a LIKE (the word LIKE, any case,
// right before it), the Jet wildcards "*" and "?" become "%" and "_". Other
// literals, such as values of inserts and updates, keep their bytes.
std::string TranslateLikeWildcards(std::string_view sql);

// Drops the "*" of a leading "DELETE *" (outside literals).
std::string DropDeleteStar(std::string_view sql);

// The words TRUE and FALSE outside literals, after a blank or "=", become
// "1" and "0" (whole words only, any case).
std::string ReplaceBooleanWords(std::string_view sql);

// True for a byte that continues a name: ASCII letter, digit, "_" or a byte
// of a double-byte character.
bool IsSqlNameByte(unsigned char byte);

// Drops the table qualifier of every assignment target of a leading UPDATE's
// SET list ("SET T.COL = 1, T.B = 2" gives "SET COL = 1, B = 2"), which
// SQLite and PostgreSQL refuse. Text inside literals stays as it is.
std::string StripSetQualifiers(std::string_view sql);

// After the first WHERE outside literals, every comparison of a column with
// the empty literal ("COL = ''", "T.COL = ''") becomes "COL IN ('', ' ')":
// a save stores an empty text as one blank, a finder compares with "", and
// both must mean the same row.
std::string MatchBlankForEmptyText(std::string_view sql);

// True when the text holds at most one statement: nothing but white space or
// ";" may follow a ";" that stands outside literals.
bool HoldsOneStatement(std::string_view sql);
