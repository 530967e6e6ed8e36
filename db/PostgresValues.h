#pragma once
// How the values of the program's statements travel to PostgreSQL and back
// as text: what a find reads back of a value that a save sent, and the type
// that a value takes in a list of rows built from markers.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DbTypes.h"
#include "records/Catalog.h"

// The text that PostgreSQL gives back for a value that a save sent: texts
// as saved (the columns keep them whole, the database takes their bytes as
// they are), whole numbers in decimals, doubles as the shortest text that
// reads back as the same double (what the save sends). False for what the
// server might not give back as sent.
bool PostgresReadBackText(const CDbValue& value, std::string& text);

// The type that a value of the column takes in a list of rows ("VALUES
// (CAST(? AS ...), ...)"): the column's own type, but a text without its
// width, so that a text too wide for its column is neither cut nor compared
// cut.
const char* PostgresListValueType(const TableColumn& column);

// Splits the text that PostgreSQL gives for a row ("(a,,\"b,c\")") into its
// count values, each as the driver gives a column's value alone: a quoted
// value unquoted, an empty one (NULL) as "". False when the text holds
// another number of values or is no row's text.
bool SplitRowText(std::string_view row, std::string* values, std::size_t count);

// The pieces of statements that carry the values of many rows.
namespace batch_sql {
// The most values that one statement binds (the server takes at most 65,535
// markers in a statement, and the PostgreSQL driver loses its way in a
// description of the markers longer than 32 KB: 8,000 markers).
inline constexpr std::size_t kMostMarkersPerStatement = 4096;
// "?, ?, ..." with count markers.
std::string Markers(std::size_t count);
// The rows of a VALUES list, count rows of markers for the columns' values:
// "(CAST(? AS ...), ...), (?, ...), ...". The first row's types are the
// list's, which the markers of the others take.
std::string MarkerRows(const std::vector<const TableColumn*>& columns, std::size_t count);
// The marker of a list of texts bound as one value, the texts joined by
// kTextListSeparator, which PostgreSQL splits into a TEXT array.
inline constexpr const char* kTextListMarker = "string_to_array(?, chr(1))";
// A byte that no character of a multi-byte text holds.
inline constexpr char kTextListSeparator = '\x01';
// Whether a text goes in such a list as it is: an empty one would split into
// no element where it stands alone, and one that holds the separator into two.
bool FitsTextList(std::string_view text);
// The texts joined into the value of a kTextListMarker.
std::string JoinTextList(const std::vector<const std::string*>& texts);
}  // namespace batch_sql
