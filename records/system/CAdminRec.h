#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A named entry of sequence numbers, stored by the clients; above all the body of the login request and of
// its replies (msgtype "AD", msgcode "LN"): the request's testreqid holds the client's version and its text
// the login text, the reply's text the answer.
// Table Admin, code "AD".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CAdminRec : public CRecord<CAdminRec> {
 public:
  static const RecordLayout& Layout();

  std::string countername;
  int32_t lastseqno = 0;
  int32_t newseqno = 0;
  int32_t rejectseqno = 0;
  int32_t gapfrom = 0;
  int32_t gapto = 0;
  std::string testreqid;
  int32_t encryptmethod = 0;
  int32_t heartbeatgap = 0;
  std::string logflag;
  std::string text;
  std::string updatetime;
};
