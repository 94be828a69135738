// The log switch of the exe; the build decides which variant this is.
#ifndef BRIX_LOG_ENABLED
#define BRIX_LOG_ENABLED 0
#endif
int logEnabled = BRIX_LOG_ENABLED;
