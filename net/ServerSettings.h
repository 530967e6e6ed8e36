#pragma once
// The settings of the network server. The application fills them at start-up
// and hands them to the engine before it starts; afterwards they are only
// read.
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int32_t kDefaultListenPort = 40018;
// The flow-control window used when the "MessageBlock" setting is 1 or less.
inline constexpr int32_t kDefaultMessageBlock = 1000;
// Key of the enciphered frames, shared with every client: the default of the
// "FrameKey" setting.
inline constexpr std::string_view kDefaultFrameKey = "47QWB908";
// A connection that has not logged in this long after it was accepted is
// closed, so that idle connections cannot use up the server's descriptors.
inline constexpr int32_t kDefaultLoginTimeoutMs = 60000;

struct CServerSettings {
  int32_t listenPort = kDefaultListenPort;
  int32_t messageBlock = kDefaultMessageBlock;
  // The folder that file transfer reads and writes; the application puts it
  // in the program directory.
  std::string fileFolder = "./file";
  int32_t loginTimeoutMs = kDefaultLoginTimeoutMs;
};

// The window that a "MessageBlock" setting read as a whole number gives.
int32_t MessageBlockFromSetting(int32_t configured);
