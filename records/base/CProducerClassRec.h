#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A class of producers (key PCCode, CompCode).
// Table ProducerClass, code "12E".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CProducerClassRec : public CRecord<CProducerClassRec> {
 public:
  static const RecordLayout& Layout();

  std::string PCCode;
  std::string CompCode;
  std::string PCName;
  int32_t Grade = 0;
  unsigned char EndFlag = 0;
  std::string Memo;
  std::string updatetime;
};
