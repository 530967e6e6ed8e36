/*
 * Defines two global variables; the count starts at zero.
 */
#include "service/ServiceSettings.h"

std::string g_strWebFlag;
int32_t g_nDataCount = 0;
