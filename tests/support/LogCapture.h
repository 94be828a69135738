#pragma once

#include <cstdio>
#include <string>

#include "base/Log.h"
#include "support/LogFile.h"

// Turns the diagnostic log on for one test and lets it read what was written. The log
// goes to "log.txt" in the test's working directory.
class LogCapture {
public:
    LogCapture() {
        std::remove("log.txt");
        logEnabled = 1;
    }
    ~LogCapture() {
        logEnabled = 0;
        std::remove("log.txt");
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Everything logged so far, time stamps included, one "\n" per line.
    std::string Text() const { return ReadLogFile(); }
    bool Contains(const std::string& message) const {
        return Text().find(message) != std::string::npos;
    }
    // Number of lines logged so far.
    int Lines() const { return static_cast<int>(LogFileLines().size()); }
};
