#pragma once

#include <string>

// The whole text of "log.txt" in the working directory; empty when there is none.
std::string ReadLogFile();
