#pragma once
// Program-wide settings of the network server. The application shell sets
// them at start-up, before the engine starts and before the first connection
// is made; afterwards they are only read.
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int32_t kDefaultListenPort = 40018;
// The flow-control window used when the "MessageBlock" setting is 1 or less.
inline constexpr int32_t kDefaultMessageBlock = 1000;
// Key of the enciphered frames, shared with every client: the default of the
// "FrameKey" setting.
inline constexpr std::string_view kDefaultFrameKey = "47QWB908";

extern int32_t g_nListenPort;
extern int32_t g_nMessageBlock;
// The folder that file transfer reads and writes; the shell puts it in the
// program directory.
extern std::string g_strFileFolder;
// A connection that has not logged in this long after it was accepted is
// closed, so that idle connections cannot use up the server's descriptors.
inline constexpr int32_t kDefaultLoginTimeoutMs = 60000;
extern int32_t g_nLoginTimeoutMs;

// The window that a "MessageBlock" setting read as a whole number gives.
int32_t MessageBlockFromSetting(int32_t configured);
