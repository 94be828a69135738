#pragma once

// The diagnostic log: one time-stamped line per message in "log.txt" in the current
// directory. Off in the shipped game (Brixola2Log.exe is built with it on).
extern int logEnabled;
extern int logTimeBase;

// printf-style; adds the line end. Returns 1 when written or when logging is off,
// 0 when the file could not be opened.
int LogMessage(const char* format, ...);
