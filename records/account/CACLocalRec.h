#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A cash account of a company (read also by CompCode and LocalName).
// Table ACLocal, code "93".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CACLocalRec : public CRecord<CACLocalRec> {
 public:
  static const RecordLayout& Layout();

  std::string LocalCode;
  std::string CompCode;
  std::string LocalName;
  std::string Contact;
  std::string Phone;
  std::string Address;
  std::string ExchName;
  std::string Memo;
  std::string updatetime;
};
