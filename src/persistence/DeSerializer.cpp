#include "persistence/DeSerializer.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "base/Log.h"
#include "base/WidePath.h"

DeSerializer::DeSerializer(const std::string& path) {
    open(std::filesystem::path(SystemPath(path)), std::ios::in | std::ios::binary);
    if (!is_open()) {
        LogMessage("DeSerializer::DeSerializer: %s", path.c_str());
        throw TextError("DeSerializer::DeSerializer: ERROR: couldn't open file");
    }
}

int DeSerializer::GetInt() {
    unsigned char bytes[4];
    read(reinterpret_cast<char*>(bytes), sizeof bytes);
    if (eof()) throw TextError("unexpected end of file");
    if (fail()) throw TextError("file read failed");
    const unsigned bits = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
                          (static_cast<unsigned>(bytes[3]) << 24);
    return static_cast<int>(bits);
}

std::string DeSerializer::GetString(std::size_t longest) {
    const int length = GetInt();
    if (length < 0 || static_cast<std::size_t>(length) > longest)
        throw std::length_error("DeSerializer::GetString: length out of range");
    // The length comes from the file and may be damaged: take the characters in pieces,
    // so memory grows only with what the file really holds and a length past its end
    // runs into the end of the file instead of into a huge allocation.
    std::string text;
    std::size_t left = static_cast<std::size_t>(length);
    char piece[4096];
    while (left > 0) {
        const std::size_t want = std::min(left, sizeof piece);
        read(piece, static_cast<std::streamsize>(want));
        if (eof()) {
            LogMessage("DeSerializer::GetString: eof()");
            throw TextError("EOF file found");
        }
        if (fail()) {
            LogMessage("DeSerializer::GetString: bad()");
            throw TextError("file read failed");
        }
        text.append(piece, want);
        left -= want;
    }
    return text;
}
