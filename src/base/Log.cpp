#include "base/Log.h"

#include <windows.h>
#include <mmsystem.h>

#include <cstdarg>
#include <cstdio>

#include "base/ScopedHandles.h"

int logTimeBase = 0;

int LogMessage(const char* format, ...) {
    // Tenths of a second; the stamp is built even when the log is off, so the cost of a
    // call stays the same either way.
    const int tenths = static_cast<int>(timeGetTime()) / 100 - logTimeBase;
    char prefix[32];
    wsprintfA(prefix, "%i:  ", tenths);
    if (logEnabled == 0) return 1;
    va_list args;
    va_start(args, format);
    if (logEnabled == logFormatOnly) {
        char line[1024];
        std::vsnprintf(line, sizeof line, format, args);
        va_end(args);
        return 1;
    }
    ScopedStdFile log("log.txt", "a+");
    FILE* file = log.Get();
    if (!file) {
        va_end(args);
        return 0;
    }
    std::fputs(prefix, file);
    std::vfprintf(file, format, args);
    va_end(args);
    std::fputs("\n", file);
    return 1;
}
