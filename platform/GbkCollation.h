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

// A comparison as SQLite's collation callbacks take it: negative, zero or
// positive as left sorts before, with or after right.
int CompareGbkNoCase(void* unused, int leftSize, const void* left, int rightSize, const void* right);
