#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A circulated item, keyed by EveryCode.
// Table OAEverything, code "125".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAEverythingRec : public CRecord<COAEverythingRec> {
 public:
  static const RecordLayout& Layout();

  std::string EveryCode;
  std::string Type;
  std::string Subject;
  std::string Title;
  std::string EnterDate;
  std::string MakerID;
  std::string MakerCode;
  std::string MakerName;
  unsigned char DocFlag = 0;
  std::string DocCode;
  std::string CompCode;
  std::string Status;
  std::string OldEveryCode;
  std::string Verifier;
  std::string VerifyCompany;
  std::string SerialNum;
  std::string ProvePerson;
  std::string ProveDate;
  std::string DocDegree;
  std::string Memo;
  int32_t CurrentStep = 0;
  int32_t TotalSteps = 0;
  std::string text1;
  std::string text2;
  std::string text3;
  std::string text4;
  std::string text5;
  double dd1 = 0;
  double dd2 = 0;
  double dd3 = 0;
  double dd4 = 0;
  double dd5 = 0;
  std::string updatetime;
};
