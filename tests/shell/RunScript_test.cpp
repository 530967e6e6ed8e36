// scripts/run.sh run from a directory that stands for the checkout: its
// package step does nothing, cmake is a script that records what it is asked
// to build, and the server is a script that records where it was started and
// with what. The first start builds the server and the collation module that
// the README sends other SQLite programs to, writes the settings of one file
// set and hands its options to the server; a later start keeps the settings
// that it finds.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/ServerProcess.h"

namespace {

namespace fs = std::filesystem;
using testshell::ReadFile;

std::vector<std::string> Words(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// The build's name of the collation module (libtallycollation.so) and its target (tallycollation).
std::string ModuleFile() { return fs::path(TALLY_COLLATION_MODULE).filename().string(); }
std::string ModuleTarget() {
  const std::string stem = fs::path(TALLY_COLLATION_MODULE).stem().string();
  return stem.starts_with("lib") ? stem.substr(3) : stem;
}

class RunScript : public testing::Test {
 protected:
  void SetUp() override {
    m_dir = testshell::MakeProgramDir("run-script");
    const fs::path source = fs::path(TALLY_README).parent_path();
    testshell::MakeRunScriptCheckout(m_dir, source / "scripts/run.sh",
                                     "printf '%s\\n' \"$*\" >>'" + m_dir + "/cmake.log'\n");
    const std::string server = m_dir + "/build/tallyhost";
    testshell::WriteFile(server, "#!/bin/sh\nprintf '%s %s\\n' \"$(pwd)\" \"$*\" >>'" + m_dir + "/started.log'\n");
    fs::permissions(server, fs::perms::owner_all);
  }

  int Run(const std::string& options) {
    const std::string command = "PATH='" + m_dir + "/bin':\"$PATH\" bash '" + m_dir + "/scripts/run.sh' " + options;
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The targets of the script's "cmake --build" calls.
  std::vector<std::string> BuiltTargets() {
    std::vector<std::string> targets;
    std::istringstream log(ReadFile(m_dir + "/cmake.log"));
    for (std::string line; std::getline(log, line);) {
      const std::vector<std::string> words = Words(line);
      if (words.empty() || words[0] != "--build") continue;
      for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] != "--target") continue;
        while (++i < words.size() && !words[i].starts_with("-")) targets.push_back(words[i]);
      }
    }
    return targets;
  }

  std::string m_dir;
};

TEST_F(RunScript, TheFirstStartBuildsTheServerAndTheCollationModuleAndWritesTheSettings) {
  const std::string readme = ReadFile(TALLY_README);
  ASSERT_NE(readme.find("`build/" + ModuleFile() + "`"), std::string::npos) << "the README names the module's file";
  ASSERT_NE(readme.find("`.load build/" + fs::path(ModuleFile()).stem().string() + "`"), std::string::npos);

  ASSERT_EQ(Run("--port 40100 --headless"), 0);
  const std::vector<std::string> targets = BuiltTargets();
  EXPECT_NE(std::find(targets.begin(), targets.end(), "tallyhost"), targets.end());
  EXPECT_NE(std::find(targets.begin(), targets.end(), ModuleTarget()), targets.end())
      << "the module that the README names is built with the server";
  EXPECT_EQ(ReadFile(m_dir + "/run/Tallyhost.cfg"),
            "DataCount 1\nDataServer1 Data/data1.mdb\nWebFlag N\nMessageBlock 1000\n");
  EXPECT_EQ(ReadFile(m_dir + "/started.log"), m_dir + "/run --port 40100 --headless\n");
}

TEST_F(RunScript, ALaterStartKeepsTheSettingsItFinds) {
  fs::create_directories(m_dir + "/run");
  const std::string settings = "DataCount 2\nDataServer1 Data/a.mdb\nDataServer2 Data/b.mdb\n";
  testshell::WriteFile(m_dir + "/run/Tallyhost.cfg", settings);
  ASSERT_EQ(Run(""), 0);
  EXPECT_EQ(ReadFile(m_dir + "/run/Tallyhost.cfg"), settings);
  EXPECT_EQ(ReadFile(m_dir + "/started.log"), m_dir + "/run \n");
}

}  // namespace
