#include "net/ServerGlobals.h"

int32_t g_nListenPort = kDefaultListenPort;
int32_t g_nMessageBlock = kDefaultMessageBlock;
int32_t g_nDataCount = 0;
std::string g_strWebFlag;
std::string g_strProgramDir = ".";
int32_t g_nLoginTimeoutMs = kDefaultLoginTimeoutMs;

int32_t MessageBlockFromSetting(int32_t configured) {
  return configured <= 1 ? kDefaultMessageBlock : configured;
}
