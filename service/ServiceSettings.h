#pragma once
// Settings that the services read. The application fills them at start-up
// from its configuration and hands them to the request service; afterwards
// only the main thread reads or changes them.
#include <cstdint>
#include <string>

struct CServiceSettings {
  // The "WebFlag" setting: handed to each client in its login answer; with
  // "Y" the rows of the shared company no longer go to clients of other
  // companies.
  std::string webFlag;
  // The "DataCount" setting: account sets 1 to this number are open; a login
  // names one of them.
  int32_t dataCount = 0;
};
