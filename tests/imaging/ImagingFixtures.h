#pragma once

// Small bitmap files and log reading for the imaging tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "persistence/Paths.h"
#include "support/LogCapture.h"
#include "support/LogFile.h"
#include "support/TestFiles.h"

namespace fixtures {

// The fields of a bitmap file that the tests vary; the defaults give a valid 24-bit file.
struct BitmapSpec {
    int32_t width = 2;
    int32_t height = 2;
    uint16_t bitsPerPixel = 24;
    int32_t pixelOffset = 54;
    int32_t headerSize = 40;
    int32_t compression = 0;
    int32_t coloursUsed = 0;
    uint16_t planes = 1;
    char signature[2] = {'B', '2'};
};

inline void PutInt(Bytes& bytes, size_t at, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

inline int32_t Stride(int32_t width, int bitsPerPixel) {
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

// Colour value of the test pattern at (x, y): every pixel differs and none is magenta.
inline int32_t PatternColour(int32_t x, int32_t y, int seed = 0) {
    const int red = (x * 13 + seed) & 0x7F, green = (y * 29 + seed * 3) & 0xFF;
    const int blue = (x * 7 + y * 5 + seed * 11) & 0xFF;
    return red + 256 * green + 65536 * blue;
}

// A bottom-up 24-bit pixel array of the pattern, padding bytes 0xCC.
inline Bytes PatternPixels(int32_t width, int32_t height, int seed = 0) {
    const int32_t stride = Stride(width, 24);
    Bytes pixels(size_t(stride) * height, 0xCC);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const int32_t colour = PatternColour(x, y, seed);
            unsigned char* p = &pixels[size_t(height - 1 - y) * stride + 3 * x];
            p[0] = static_cast<unsigned char>(colour >> 16);
            p[1] = static_cast<unsigned char>(colour >> 8);
            p[2] = static_cast<unsigned char>(colour);
        }
    return pixels;
}

// File header, info header, then extra (colour table) and pixels as given.
inline Bytes MakeBitmap(const BitmapSpec& spec, const Bytes& pixels, const Bytes& extra = {}) {
    Bytes bytes(54 + extra.size() + pixels.size(), 0);
    bytes[0] = static_cast<unsigned char>(spec.signature[0]);
    bytes[1] = static_cast<unsigned char>(spec.signature[1]);
    PutInt(bytes, 2, uint32_t(54 + extra.size() + pixels.size()), 4);
    PutInt(bytes, 10, uint32_t(spec.pixelOffset), 4);
    PutInt(bytes, 14, uint32_t(spec.headerSize), 4);
    PutInt(bytes, 18, uint32_t(spec.width), 4);
    PutInt(bytes, 22, uint32_t(spec.height), 4);
    PutInt(bytes, 26, spec.planes, 2);
    PutInt(bytes, 28, spec.bitsPerPixel, 2);
    PutInt(bytes, 30, uint32_t(spec.compression), 4);
    PutInt(bytes, 38, 2835, 4);  // pixels per metre, which the readers clear
    PutInt(bytes, 42, 2835, 4);
    PutInt(bytes, 46, uint32_t(spec.coloursUsed), 4);
    std::copy(extra.begin(), extra.end(), bytes.begin() + 54);
    std::copy(pixels.begin(), pixels.end(), bytes.begin() + 54 + extra.size());
    return bytes;
}

inline Bytes PatternBitmap(int32_t width, int32_t height, int seed = 0) {
    BitmapSpec spec;
    spec.width = width;
    spec.height = height;
    return MakeBitmap(spec, PatternPixels(width, height, seed));
}

// name is a game-style relative name ("\x.dat"); the tests capture "." as the directory.
inline void WriteFile(const std::string& name, const Bytes& bytes) {
    WriteFileBytes("." + name, bytes);
}

// The log's messages without their time stamps.
inline std::vector<std::string> LogLines() {
    std::istringstream in(ReadLogFile());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        const size_t text = line.find(":  ");
        lines.push_back(text == std::string::npos ? line : line.substr(text + 3));
    }
    return lines;
}

// Turns the log on into a fresh log.txt and makes "." the data directory; removes the
// files it was told about afterwards.
struct LoggedFixture : ::testing::Test {
    LogCapture log;
    std::string savedDirectory;
    std::vector<std::string> made;
    void SetUp() override {
        savedDirectory = currentDirectory;
        currentDirectory = ".";
    }
    void TearDown() override {
        for (const std::string& name : made) std::remove(("." + name).c_str());
        currentDirectory = savedDirectory;
    }
    void Make(const std::string& name, const Bytes& bytes) {
        WriteFile(name, bytes);
        made.push_back(name);
    }
};

}  // namespace fixtures
