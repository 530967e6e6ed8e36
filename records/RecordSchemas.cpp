#include "records/BuiltRecords.h"

const std::vector<const TableSchema*>& RecordSchemas() {
  static const std::vector<TableSchema> kSchemas = [] {
    std::vector<TableSchema> schemas;
    for (const BuiltRecord& record : BuiltRecords()) schemas.push_back(MakeTableSchema(record.layout().Table()));
    return schemas;
  }();
  static const std::vector<const TableSchema*> kPointers = [] {
    std::vector<const TableSchema*> pointers;
    for (const TableSchema& schema : kSchemas) pointers.push_back(&schema);
    return pointers;
  }();
  return kPointers;
}
