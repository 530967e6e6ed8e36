#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The ten custom fields of a person, each a name and a value.
// Table HRPersonDefine, code "229".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CHRPersonDefineRec : public CRecord<CHRPersonDefineRec> {
 public:
  static const RecordLayout& Layout();

  std::string PersonCode;
  std::string CompCode;
  std::string sField01;
  std::string sValue01;
  std::string sField02;
  std::string sValue02;
  std::string sField03;
  std::string sValue03;
  std::string sField04;
  std::string sValue04;
  std::string sField05;
  std::string sValue05;
  std::string sField06;
  std::string sValue06;
  std::string sField07;
  std::string sValue07;
  std::string sField08;
  std::string sValue08;
  std::string sField09;
  std::string sValue09;
  std::string sField10;
  std::string sValue10;
  std::string updatetime;
};
