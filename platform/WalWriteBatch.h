#pragma once
// The SQLite file system that the database files are opened with: the
// system's own, except that the frames which a transaction appends to the
// write-ahead log reach the file in one write instead of two per page (a
// frame's header and its page). On a machine where a system call is dear,
// that is much of what a small commit costs besides its sync.
//
// The frames are held only while SQLite appends them one after another:
// they go out when the page of the transaction's commit frame has been
// appended (so that they are in the file before SQLite announces the commit
// to other connections, whatever the synchronous setting), before anything
// else is done with the log (a read, a sync, a size, a truncation, its
// close), when a write does not follow the held ones, and before they would
// pass 64 KB. A write that fails reaches SQLite there, as the failure of the
// call that sent it out.

// The name to give sqlite3_open_v2; the file system is registered at the
// first call. Any thread.
const char* BatchedWalVfsName();
