/*
 * Holds the server's changeable settings, each starting at its default.
 */
#include "net/ServerGlobals.h"

int32_t g_nListenPort = kDefaultListenPort;
int32_t g_nMessageBlock = kDefaultMessageBlock;
std::string g_strFileFolder = "./file";
int32_t g_nLoginTimeoutMs = kDefaultLoginTimeoutMs;

int32_t MessageBlockFromSetting(int32_t configured) {
  // Zero and negatives also give 1000; 2 stays 2, with no upper limit.
  return configured <= 1 ? kDefaultMessageBlock : configured;
}
