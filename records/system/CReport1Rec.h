#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A general-purpose report row of the client programs, found by idkey or by text1 to text5.
// Table Report1, code "RA".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CReport1Rec : public CRecord<CReport1Rec> {
 public:
  static const RecordLayout& Layout();

  std::string idkey;
  std::string type;
  std::string text1;
  std::string text2;
  std::string text3;
  std::string text4;
  std::string text5;
  std::string text6;
  std::string text7;
  std::string text8;
  std::string text9;
  std::string text10;
  std::string text11;
  std::string text12;
  std::string text13;
  std::string text14;
  std::string text15;
  std::string text16;
  std::string text17;
  std::string text18;
  std::string text19;
  std::string text20;
  std::string text21;
  std::string text22;
  std::string text23;
  std::string text24;
  std::string text25;
  std::string text26;
  std::string text27;
  std::string text28;
  std::string text29;
  double dd1 = 0;
  double dd2 = 0;
  double dd3 = 0;
  double dd4 = 0;
  double dd5 = 0;
  double dd6 = 0;
  double dd7 = 0;
  double dd8 = 0;
  double dd9 = 0;
  int32_t nn1 = 0;
  int32_t nn2 = 0;
  int32_t nn3 = 0;
  int32_t nn4 = 0;
  int32_t nn5 = 0;
  int32_t nn6 = 0;
  int32_t nn7 = 0;
  int32_t nn8 = 0;
  int32_t nn9 = 0;
  std::string updatetime;
};
