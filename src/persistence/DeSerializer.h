#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "persistence/TextError.h"

// Reads back what a Serializer wrote, from a file opened for input in binary mode. Every
// primitive checks the stream straight after its read, so the first one that fails
// raises and nothing after it is read. The file is closed when the object goes away.
class DeSerializer : public std::ifstream {
public:
    // Logs the path and raises "DeSerializer::DeSerializer: ERROR: couldn't open file".
    explicit DeSerializer(const std::string& path);

    // Raises "unexpected end of file" or "file read failed".
    int GetInt();

    // Raises what GetInt raises for the length, then "EOF file found" or "file read
    // failed" for the characters. A negative length (above 2 GB taken as unsigned) is
    // refused with std::length_error, which is not a text error; so is one above
    // `longest`, before any character is read.
    std::string GetString(std::size_t longest = SIZE_MAX);
};
