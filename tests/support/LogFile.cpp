/*
 * Reads log.txt afresh on every call; the line functions build on the whole text.
 */
#include "support/LogFile.h"

#include <fstream>
#include <sstream>

std::string ReadLogFile() {
    std::ifstream in("log.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> LogFileLines() {
    std::istringstream in(ReadLogFile());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> LogLines() {
    std::vector<std::string> messages;
    for (const std::string& line : LogFileLines()) {
        // The stamp ends at the first colon followed by two spaces: "12:30:05:  saved" gives
        // "saved". A line without one is kept whole.
        const size_t text = line.find(":  ");
        messages.push_back(text == std::string::npos ? line : line.substr(text + 3));
    }
    return messages;
}
