#pragma once
// The lines of posted voucher types that are stored without their posting:
// a write whose rexmit is "0" runs no rule, so the line it stores has
// changed no balance. The books cannot tell such a line from a posted one
// (an issue line's posting leaves no row keyed by the line, and a receipt
// line's cost layers are purged once used up), so the set keeps a mark per
// such line, a GenericConfig row, from that write until the line is written
// with its rules or deleted. A line marked so is posted by its next write
// with rules as a line written for the first time, and is never undone.
#include <optional>
#include <string>

#include "db/AccountSetDb.h"
#include "records/Catalog.h"
#include "records/system/CGenericConfigRec.h"

// The key of the mark of the line keyed idKey in lineTable (its mainid names
// the table and holds the key's start, its subid the rest); nothing for a key
// wider than a line's key column, which no stored line has.
std::optional<CGenericConfigRec> UnpostedLineMark(const TableEntry& lineTable, const std::string& idKey);

// The line's key: its first column, IDKey in every posted line table.
const std::string& LineKeyOf(const CMsgHeader& line, const RecordLayout& lineLayout);

// Whether the set marks any line of lineTable as stored unposted (one
// selection, so that a walk of many lines finds their marks only then).
bool HoldsUnpostedLines(CAccountSetDb& set, const TableEntry& lineTable);
bool IsStoredUnposted(CAccountSetDb& set, const TableEntry& lineTable, const std::string& idKey);
void NoteStoredUnposted(CAccountSetDb& set, const TableEntry& lineTable, const std::string& idKey);
void ForgetUnposted(CAccountSetDb& set, const TableEntry& lineTable, const std::string& idKey);
