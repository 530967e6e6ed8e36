#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A user of the client programs within one company of an account set: the login finds it by userid and
// CompCode, admits it by status and userpassword, and hands its rights data to the client.
// Table UserInfo, code "UR".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CUserInfoRec : public CRecord<CUserInfoRec> {
 public:
  static const RecordLayout& Layout();

  std::string userid;
  std::string CompCode;
  std::string username;
  std::string usertitle;
  std::string status;
  std::string active;
  std::string enterdate;
  std::string DepCode;
  std::string PersonCode;
  std::string userright;
  std::string usertype;
  std::string userpermit;
  std::string userlimit;
  std::string userpassword;
  std::string address1;
  std::string address2;
  std::string phone1;
  std::string phone2;
  std::string email1;
  std::string email2;
  std::string CompCodeList;
  unsigned char ListFlag = 0;
  std::string logontime;
  std::string exittime;
  std::string updatetime;
};
