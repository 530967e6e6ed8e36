#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of an export declaration (ExportDeclare by EDCode).
// Table ExportDeclares, code "310".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CExportDeclaresRec : public CRecord<CExportDeclaresRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string EDCode;
  std::string Project;
  std::string InvCode;
  double Qty = 0;
  double Price = 0;
  std::string Destination;
  std::string ExchName;
  double Tax = 0;
  std::string Color;
  std::string Strength;
  std::string Sizes;
  std::string updatetime;
};
