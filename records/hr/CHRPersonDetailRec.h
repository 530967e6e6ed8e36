#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The details of a person of a company.
// Table HRPersonDetail, code "230".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CHRPersonDetailRec : public CRecord<CHRPersonDetailRec> {
 public:
  static const RecordLayout& Layout();

  std::string PersonCode;
  std::string CompCode;
  std::string sSex;
  std::string sEducate;
  std::string sNative;
  std::string sEmplyType;
  std::string sMarried;
  std::string sBirthDay;
  std::string sPost;
  std::string sTitle;
  std::string sOfficeRank;
  std::string sTechTitle;
  std::string sCollege;
  std::string sProfession;
  std::string sPhone;
  std::string sInsuranceNo;
  std::string sIntent;
  std::string sNation;
  std::string sHuKou;
  std::string sPolity;
  std::string sLanguage;
  std::string sForeignLangLevel;
  std::string sComputerLevel;
  std::string sSpecialSkill;
  std::string sWorkTime;
  int32_t sWorkAge = 0;
  std::string sInTime;
  std::string sOutTime;
  int32_t sWorkAgeInCorp = 0;
  std::string sSignTime;
  std::string sNoSignTime;
  std::string sSalaryRank;
  std::string sEmail;
  std::string sPostAddress;
  std::string PostCode;
  std::string sIDCard;
  std::string sPhotoID;
  std::string sBankName;
  std::string sBankNo;
  std::string sMemo;
  std::string sReserved;
  std::string updatetime;
};
