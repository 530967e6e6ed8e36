#pragma once
// A document of the office work, keyed by DocCode; the user column is "userid" in small
// letters, 15 bytes like the user ids. Table Document, code "DO".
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
