#pragma once
// The login of a client ("AD"/"LN") and the user update ("UR"/"RRU"). A
// login names a user, a password, an account set, the client's last
// synchronisation day and a company in the text of an Admin record, and its
// version in testreqid. Accepted credentials record the logon in the user's
// row, end the user's other connections to that set and give the connection
// its login data; a login answered "Y" is logged, pushes the base data and
// ends with "END". Refusals are answered "N", or "M" while the set is not
// initialised. Main thread. Both are operations of the request service
// (service/RequestService.h).
#include <cstdint>
#include <string>
#include <string_view>

// Whether a version text is older than the oldest client served (1.03),
// compared byte by byte.
bool IsOlderClientVersion(std::string_view version);

// The line that logs a login: the user id as the client typed it, the
// account set, the version and the client's address, control bytes of the
// client's texts replaced. Never the login text or the password.
std::string LoginLogLine(std::string_view userId, int32_t set, std::string_view version,
                         std::string_view address);
