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
#include "support/BitmapFiles.h"
#include "support/LogFile.h"
#include "support/TestFiles.h"

namespace fixtures {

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
            PutColour(&pixels[size_t(height - 1 - y) * stride + 3 * x], PatternColour(x, y, seed));
        }
    return pixels;
}

inline Bytes PatternBitmap(int32_t width, int32_t height, int seed = 0) {
    return Bitmap24(width, height, PatternPixels(width, height, seed));
}

// name is a game-style relative name ("\x.dat"); the tests capture "." as the directory.
inline void WriteFile(const std::string& name, const Bytes& bytes) {
    WriteFileBytes("." + name, bytes);
}

// Turns the log on into a fresh log.txt and makes "." the data directory; removes the
// files it was told about afterwards.
struct LoggedFixture : ::testing::Test {
    LogCapture log;
    std::string savedDirectory;
    std::vector<std::string> made;
    void SetUp() override {
        savedDirectory = currentDirectory();
        currentDirectory() = ".";
    }
    void TearDown() override {
        for (const std::string& name : made) std::remove(("." + name).c_str());
        currentDirectory() = savedDirectory;
    }
    void Make(const std::string& name, const Bytes& bytes) {
        WriteFile(name, bytes);
        made.push_back(name);
    }
};

}  // namespace fixtures
