#pragma once

#include <string>
#include <vector>

// The one reader of the diagnostic log the tests share: "log.txt" in the working
// directory, read in text mode (one "\n" per line).

// The whole text, time stamps included; empty when there is no log.
std::string ReadLogFile();
// Its lines, time stamps included.
std::vector<std::string> LogFileLines();
// Its lines without their time stamps: the messages as logged.
std::vector<std::string> LogLines();
