#pragma once
// Rewrites a statement of the Jet dialect into the form that ODBC data
// sources accept: literals in single quotes, everything else upper-cased,
// LIKE wildcards "*" and "?" as "%" and "_", no "*" after a leading DELETE,
// no always-true " 1 " after WHERE, TRUE and FALSE as 1 and 0.
#include <string>
#include <string_view>

std::string JetSqlToOdbc(std::string_view sql);

// Drops the first " 1 " outside literals when it follows WHERE, together with
// a following AND or OR, or else together with that WHERE.
std::string DropAlwaysTrueCondition(std::string_view sql);

// Rewrites a statement of the Jet dialect for SQLite (the DAO layer's files):
// literals in single quotes, LIKE wildcards as "%" and "_", no "*" after a
// leading DELETE, no table qualifier on SET targets, TRUE and FALSE as 1 and
// 0, and an empty text compared in a WHERE also matching one blank. Case is
// kept: SQLite compares names without regard to case.
std::string JetSqlToSqlite(std::string_view sql);
