#pragma once

// The diagnostic log: one time-stamped line per message in "log.txt" in the current
// directory. Off (0) in the shipped game (Brixola2Log.exe is built with it on, 1).
// logFormatOnly builds every line and drops it: where nothing may be written but the
// lines' formats must still meet their arguments (the native fuzz targets).
extern int logEnabled;
const int logFormatOnly = 2;
extern int logTimeBase;

// printf-style; adds the line end. Returns 1 when written or when logging is off,
// 0 when the file could not be opened.
int LogMessage(const char* format, ...);
