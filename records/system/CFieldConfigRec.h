#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The layout of one field of one table in one layout of that table, as the clients show it.
// Table FieldConfig, code "FC".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CFieldConfigRec : public CRecord<CFieldConfigRec> {
 public:
  static const RecordLayout& Layout();

  std::string TableName;
  std::string TableIndex;
  std::string field;
  std::string show;
  std::string type;
  std::string val;
  int32_t col = 0;
  int32_t colsize = 0;
  int32_t row = 0;
  int32_t rowsize = 0;
  std::string halign;
  std::string valign;
  std::string font;
  int32_t fontsize = 0;
  std::string prop;
  int32_t textcolor = 0;
  int32_t backcolor = 0;
  std::string title;
  std::string updatetime;
};
