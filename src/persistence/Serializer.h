#pragma once

#include <fstream>
#include <string>

#include "persistence/TextError.h"

// Writes 32-bit little-endian integers and length-prefixed strings to a file opened for
// output in binary mode (created, or truncated when it exists). The file is closed when
// the object goes away, also while an error unwinds.
//
// Nothing is buffered: every primitive hands its bytes to the file at once, so a failing
// write (a full disk) raises from the primitive that failed instead of going unnoticed
// when the file is closed.
class Serializer : public std::ofstream {
public:
    // Raises "couldn't open file".
    explicit Serializer(const std::string& path);

    // Raise "file write failed".
    void PutInt(int value);
    void PutString(const std::string& text);

private:
    void CheckWritten();
};
