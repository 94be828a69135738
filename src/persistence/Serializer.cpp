/*
 * Strings send their length through PutInt, and both writers end in CheckWritten, which throws
 * once the stream has failed.
 */
#include "persistence/Serializer.h"

#include <filesystem>

#include "base/WidePath.h"

Serializer::Serializer(const std::string& path) {
    rdbuf()->pubsetbuf(nullptr, 0);
    open(std::filesystem::path(SystemPath(path)), std::ios::out | std::ios::binary | std::ios::trunc);
    if (!is_open()) throw TextError("couldn't open file");
}

void Serializer::PutInt(int value) {
    const unsigned bits = static_cast<unsigned>(value);
    // Shifting fixes the byte order whatever the machine's: 512 becomes 00 02 00 00.
    const char bytes[4] = {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
                           static_cast<char>((bits >> 16) & 0xFF), static_cast<char>(bits >> 24)};
    write(bytes, sizeof bytes);
    CheckWritten();
}

void Serializer::PutString(const std::string& text) {
    // The length counts bytes and no terminator follows: "BRIXOLA2" stores 8, then eight
    // characters.
    PutInt(static_cast<int>(text.size()));
    write(text.data(), static_cast<std::streamsize>(text.size()));
    CheckWritten();
}

void Serializer::CheckWritten() {
    if (fail()) throw TextError("file write failed");
}
