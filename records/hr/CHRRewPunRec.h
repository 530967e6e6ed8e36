#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A reward or punishment of a person.
// Table HRRewPun, code "233".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CHRRewPunRec : public CRecord<CHRRewPunRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string PersonCode;
  std::string CompCode;
  int32_t sFlag = 0;
  int32_t sStateFlag = 0;
  std::string sName;
  std::string sContent;
  std::string sReason;
  std::string sApprover;
  std::string sApproveDept;
  std::string sApproveTime;
  std::string sEffectTime;
  std::string sMemo;
  std::string sCancelTime;
  std::string sCancelReason;
  std::string sOperator;
  std::string sOperateTime;
  double sMoney = 0;
  std::string updatetime;
};
