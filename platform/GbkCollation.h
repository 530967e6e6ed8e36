#pragma once
// The comparison of text columns in the database files. ASCII letters compare
// without regard to case (a user id typed in small letters finds its row, as
// the account sets have always matched it); every other byte compares
// exactly, and both bytes of a double-byte GBK character always do, so two
// characters that differ only in a trail byte that happens to be a letter
// (0xD5 0x41 and 0xD5 0x61) stay two keys. Folding goes to small letters, so
// ASCII text sorts as SQLite's NOCASE sorted it.
//
// Every connection to a database file registers it under this name; the
// module built as libtallycollation lets other SQLite tools open the files.
inline constexpr char kGbkCollationName[] = "GBKNOCASE";

// How a connection's texts compare: as above, or byte for byte (shorter
// first where one text begins the other). A connection that copies the rows
// of a data source that tells "d01" from "D01" compares them as that source
// does while it writes and reads the copy (db/TableCache.h).
enum class TextComparison { kWithoutCase, kByBytes };

// A comparison as SQLite's collation callbacks take it: negative, zero or
// positive as left sorts before, with or after right. comparison points at
// the connection's TextComparison; nullptr compares without regard to case.
int CompareGbkNoCase(void* comparison, int leftSize, const void* left, int rightSize, const void* right);
