#pragma once
// The record classes of the tables, in catalogue order, and the schema made of
// them: the tables that the schema builder creates in the template and in a
// new account set when the database lacks them.
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/DbTypes.h"
#include "records/RecordPattern.h"

struct BuiltRecord {
  const char* table;
  const RecordLayout& (*layout)();
  // A new record of the class (texts empty, numbers 0), for the code that
  // serves every table alike: the table handlers and the table-driven tests.
  std::unique_ptr<CMsgHeader> (*make)();
};

template <class Rec>
std::unique_ptr<CMsgHeader> NewRecord() {
  return std::make_unique<Rec>();
}

// Every record class, in catalogue order (records/BuiltRecords.cpp, written
// by tools/gen_catalog.py).
std::span<const BuiltRecord> BuiltRecords();

// The record class of a catalogue entry, and of the table with that code or
// name (exact byte matches through the catalogue's index; nullptr when no
// table has it).
const BuiltRecord& BuiltRecordOf(const TableEntry& table);
const BuiltRecord* FindBuiltRecordByCode(std::string_view code);
const BuiltRecord* FindBuiltRecordByName(std::string_view name);

// One shape per built record class, from its catalogue entry; the binding of
// each class has been checked against that entry.
const std::vector<const TableSchema*>& RecordSchemas();
