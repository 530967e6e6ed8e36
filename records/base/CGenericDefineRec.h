#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A user-defined code (key DefineCode, DefineType, CompCode); the numbering rule is the row "VCode
// Set"/"rule".
// Table GenericDefine, code "12N".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CGenericDefineRec : public CRecord<CGenericDefineRec> {
 public:
  static const RecordLayout& Layout();

  std::string DefineCode;
  std::string DefineType;
  std::string CompCode;
  std::string DefineName;
  std::string Text1;
  std::string Text2;
  std::string Text3;
  std::string updatetime;
};
