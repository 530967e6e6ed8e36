#pragma once
// The login of a client ("AD"/"LN") and the user update ("UR"/"RRU"). A
// login names a user, a password, an account set, the client's last
// synchronisation day and a company in the text of an Admin record, and its
// version in testreqid. Accepted credentials record the logon in the user's
// row, end the user's other connections to that set (matched by their name
// and current set, service/ClientState.h) where the login carries a user id,
// and give the connection its login data; a login answered "Y" is logged,
// pushes the base data and ends with "END". A login without a user id
// pushes nothing: "END" follows its answer, and at its pass's commit it ends
// the set's connections that no login with a user id has named, its own
// among them unless one has named it. Refusals are answered "N", or "M"
// while the set is not initialised. The logon is committed with the pass's
// writes on the set (db/WritePass.h): should that commit fail, the login is
// answered "N" as one that meets a database error, its push and "END" are
// dropped, no line is logged and the connection keeps the login it had, so
// that it may log in again. Main thread. Both are operations of the request
// service (service/RequestService.h).
#include <cstdint>
#include <string>
#include <string_view>

#include "records/system/CAdminRec.h"

class CUserInfoRec;

// Answers of a login reply other than the success answer.
inline constexpr const char* kLoginNotInitialised = "M";
inline constexpr const char* kLoginRefused = "N";
inline constexpr const char* kLoginEnd = "END";

// The five parts of a login text (the text of the request's Admin record),
// cut at "."; a missing part is empty and whatever follows the fifth "." is
// ignored.
struct LoginText {
  std::string userid;
  std::string password;
  std::string accountSet;  // the account-set number as the client wrote it
  std::string syncDay;     // last synchronisation day, "%Y%m%d" in its first 8 bytes
  std::string CompCode;
};
LoginText ParseLoginText(const CAdminRec& request);

// A login reply carrying the answer in text: a new header with "AD" and
// "LN", gapfrom and gapto -1, testreqid "R", logflag "P", the connection's
// encryption method, every other column empty or 0.
CAdminRec LoginReply(std::string_view answer, int32_t encryptMethod);

// The answer of an accepted login: "Y", then each value after a ":" as it
// stands (no escaping): userright, userid, CompCode, DepCode, userpermit,
// CompCodeList, ListFlag in decimal, userlimit, username and the WebFlag
// setting.
std::string LoginSuccessAnswer(const CUserInfoRec& user, std::string_view webFlag);

// Whether a version text is older than the oldest client served (1.03),
// compared byte by byte.
bool IsOlderClientVersion(std::string_view version);

// The line that logs a login: the user id as the client typed it, the
// account set, the version and the client's address, control bytes of the
// client's texts replaced. Never the login text or the password.
std::string LoginLogLine(std::string_view userId, int32_t set, std::string_view version, std::string_view address);
