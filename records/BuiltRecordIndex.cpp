/*
 * Finds the built record class of a catalogue table, by its entry, code or name; the two searches
 * go through the catalogue and then share BuiltRecordOf's lookup by position.
 */
#include <stdexcept>

#include "records/BuiltRecords.h"

const BuiltRecord& BuiltRecordOf(const TableEntry& table) {
  // BuiltRecords() holds one class per catalogue entry, in the same order.
  static const std::span<const BuiltRecord> kBuilt = [] {
    std::span<const BuiltRecord> built = BuiltRecords();
    // Checks the count only, not the order. A throw here leaves the static unset, so the next call
    // checks again.
    if (built.size() != kCatalogTableCount) throw std::logic_error("a record class per table expected");
    return built;
  }();
  return kBuilt[CatalogPosition(table)];
}

// Null when the catalogue has no table of that code; a table that is found always has a class.
const BuiltRecord* FindBuiltRecordByCode(std::string_view code) {
  const TableEntry* table = FindTableByCode(code);
  return table != nullptr ? &BuiltRecordOf(*table) : nullptr;
}

const BuiltRecord* FindBuiltRecordByName(std::string_view name) {
  const TableEntry* table = FindTableByName(name);
  return table != nullptr ? &BuiltRecordOf(*table) : nullptr;
}
