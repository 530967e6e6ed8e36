#include "records/system/CAdminRec.h"

#include "msg/TextHelpers.h"
#include "records/system/CUserInfoRec.h"

const RecordLayout& CAdminRec::Layout() {
  using R = CAdminRec;
  static const RecordLayout layout("Admin", {
      {&R::countername, "countername"},
      {&R::lastseqno, "lastseqno"},
      {&R::newseqno, "newseqno"},
      {&R::rejectseqno, "rejectseqno"},
      {&R::gapfrom, "gapfrom"},
      {&R::gapto, "gapto"},
      {&R::testreqid, "testreqid"},
      {&R::encryptmethod, "encryptmethod"},
      {&R::heartbeatgap, "heartbeatgap"},
      {&R::logflag, "logflag"},
      {&R::text, "text"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}

CAdminRec::LoginText CAdminRec::ParseLoginText() const {
  std::string rest = text;
  LoginText parts;
  for (std::string* part : {&parts.userid, &parts.password, &parts.accountSet, &parts.syncDay, &parts.CompCode}) {
    *part = CutToken(rest, ".");
  }
  return parts;
}

CAdminRec CAdminRec::LoginReply(std::string_view answer, int32_t encryptMethod) {
  CAdminRec reply;
  reply.msgtype = "AD";
  reply.msgcode = "LN";
  reply.gapfrom = -1;
  reply.gapto = -1;
  reply.testreqid = "R";
  reply.encryptmethod = encryptMethod;
  reply.logflag = "P";
  reply.text = answer;
  return reply;
}

std::string CAdminRec::LoginSuccessAnswer(const CUserInfoRec& user, std::string_view webFlag) {
  std::string answer = "Y";
  for (std::string_view value : {std::string_view(user.userright), std::string_view(user.userid),
                                 std::string_view(user.CompCode), std::string_view(user.DepCode),
                                 std::string_view(user.userpermit), std::string_view(user.CompCodeList)}) {
    (answer += ':') += value;
  }
  (answer += ':') += FormatInt(user.ListFlag);
  for (std::string_view value : {std::string_view(user.userlimit), std::string_view(user.username), webFlag}) {
    (answer += ':') += value;
  }
  return answer;
}
