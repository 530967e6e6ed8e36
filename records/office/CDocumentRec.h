#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A document of the office work, keyed by DocCode; the user column is "userid" in small letters, 15 bytes
// like the user ids.
// Table Document, code "DO".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CDocumentRec : public CRecord<CDocumentRec> {
 public:
  static const RecordLayout& Layout();

  std::string DocCode;
  std::string DocName;
  std::string LocalName;
  std::string ServerName;
  std::string userid;
  std::string Status;
  std::string TransferStatus;
  std::string CompCode;
  std::string updatetime;
};
