/*
 * Turns a configured message block into a usable window: -5 gives 1000, 2 stays 2.
 */
#include "net/ServerSettings.h"

int32_t MessageBlockFromSetting(int32_t configured) { return configured <= 1 ? kDefaultMessageBlock : configured; }
