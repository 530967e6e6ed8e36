#pragma once
// One named setting of an account set: group (mainid), item (subid) and company.
// The server's own rows are the initialised mark ("X", "Y", "Z" holding "auto"),
// the automatic backup rows, the posting switches and the accounting start
// values. Table GlobalConfig, code "12J".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CGlobalConfigRec : public CRecord<CGlobalConfigRec> {
 public:
  static const RecordLayout& Layout();

  // Copying a record (the implicit operator=) takes the header and all nine
  // columns, so a copy of a record unpacked from a request keeps its header.

  // Empties the row's values for a fresh setting under the same key: the four
  // non-key texts become " " (written as nothing in a body, ' ' in SQL), dd and
  // nn 0. The key and the header stay as they are.
  void ClearValues();

  // The row that marks an account set as initialised: written by the first
  // initialisation step, tested by every login reply (without it: "M").
  static constexpr const char* kInitMarkMainId = "X";
  static constexpr const char* kInitMarkSubId = "Y";
  static constexpr const char* kInitMarkCompCode = "Z";
  static constexpr const char* kInitMarkContent = "auto";

  std::string mainid;
  std::string subid;
  std::string CompCode;
  std::string content;
  std::string tt;
  double dd = 0;
  int32_t nn = 0;
  std::string Changer;
  std::string updatetime;
};
