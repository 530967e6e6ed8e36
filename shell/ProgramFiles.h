#pragma once
// The files that the server keeps under its program directory, by name: one
// place for the paths that the application and the backups both build.
#include <cstdint>
#include <string>
#include <string_view>

#include "msg/TextHelpers.h"

inline std::string ProgramFilePath(const std::string& programDir, std::string_view relative) {
  return programDir + "/" + std::string(relative);
}
inline std::string TemplateFilePath(const std::string& programDir) {
  return ProgramFilePath(programDir, "Data/SampleData.mdb");
}
// The default file of account set n: "Data/data<n>.mdb".
inline std::string AccountSetFile(const std::string& programDir, int32_t set) {
  return ProgramFilePath(programDir, "Data/data" + FormatInt(set) + ".mdb");
}
// The default target prefix of set n's automatic backup: "flowfile/data<n>".
inline std::string DefaultBackupPrefix(const std::string& programDir, int32_t set) {
  return ProgramFilePath(programDir, "flowfile/data" + FormatInt(set));
}
