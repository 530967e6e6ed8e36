#pragma once
// A named entry of sequence numbers, stored by the clients; above all the body
// of the login request and of its replies (msgtype "AD", msgcode "LN"): the
// request's testreqid holds the client's version and its text the login text,
// the reply's text the answer. Table Admin, code "AD".
#include <cstdint>
#include <string>
#include <string_view>

#include "records/RecordPattern.h"

class CUserInfoRec;

class CAdminRec : public CRecord<CAdminRec> {
 public:
  static const RecordLayout& Layout();

  // The five parts of a login text, cut at "."; a missing part is empty and
  // whatever follows the fifth "." is ignored.
  struct LoginText {
    std::string userid;
    std::string password;
    std::string accountSet;  // the account-set number as the client wrote it
    std::string syncDay;     // last synchronisation day, "%Y%m%d" in its first 8 bytes
    std::string CompCode;
  };
  LoginText ParseLoginText() const;

  // Answers of a login reply other than the success body.
  static constexpr const char* kLoginNotInitialised = "M";
  static constexpr const char* kLoginRefused = "N";
  static constexpr const char* kLoginEnd = "END";

  // A login reply carrying the answer in text: a new header with "AD" and
  // "LN", gapfrom and gapto -1, testreqid "R", logflag "P", the connection's
  // encryption method, every other column empty or 0.
  static CAdminRec LoginReply(std::string_view answer, int32_t encryptMethod);
  // The answer of an accepted login: "Y", then each value after a ":" as it
  // stands (no escaping): userright, userid, CompCode, DepCode, userpermit,
  // CompCodeList, ListFlag in decimal, userlimit, username and the WebFlag
  // setting.
  static std::string LoginSuccessAnswer(const CUserInfoRec& user, std::string_view webFlag);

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
