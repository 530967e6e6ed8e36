#pragma once
// Settings that the services read. The application shell sets them at
// start-up from its configuration; afterwards they are only read.
#include <cstdint>
#include <string>

// The "WebFlag" setting: handed to each client in its login answer; with "Y"
// the rows of the shared company no longer go to clients of other companies.
extern std::string g_strWebFlag;
// The "DataCount" setting: account sets 1 to this number are open; a login
// names one of them.
extern int32_t g_nDataCount;
