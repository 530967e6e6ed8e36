#include "records/system/CUserInfoRec.h"

const RecordLayout& CUserInfoRec::Layout() {
  using R = CUserInfoRec;
  static const RecordLayout layout("UserInfo", {
      {&R::userid, "userid"},
      {&R::CompCode, "CompCode"},
      {&R::username, "username"},
      {&R::usertitle, "usertitle"},
      {&R::status, "status"},
      {&R::active, "active"},
      {&R::enterdate, "enterdate"},
      {&R::DepCode, "DepCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::userright, "userright"},
      {&R::usertype, "usertype"},
      {&R::userpermit, "userpermit"},
      {&R::userlimit, "userlimit"},
      {&R::userpassword, "userpassword"},
      {&R::address1, "address1"},
      {&R::address2, "address2"},
      {&R::phone1, "phone1"},
      {&R::phone2, "phone2"},
      {&R::email1, "email1"},
      {&R::email2, "email2"},
      {&R::CompCodeList, "CompCodeList"},
      {&R::ListFlag, "ListFlag"},
      {&R::logontime, "logontime"},
      {&R::exittime, "exittime"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
