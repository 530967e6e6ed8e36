#pragma once
// A person of a company (key PersonCode, CompCode). Table Person, code "15".
#include <string>

#include "records/RecordPattern.h"

class CPersonRec : public CRecord<CPersonRec> {
 public:
  // No SeekKey: the table cache keeps no indexed recordset for this table.
  static constexpr bool kHasSeekKey = false;

  static const RecordLayout& Layout();

  std::string PersonCode;
  std::string CompCode;
  std::string PersonName;
  std::string DepCode;
  std::string Prop;
  std::string Memo;
  std::string updatetime;
};
