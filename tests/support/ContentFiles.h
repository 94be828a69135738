#pragma once
// Reading the generated content from the test side: the folder comes from BRIX_CONTENT
// (the generator's output, <content>/dist and <content>/res).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/TestFiles.h"

inline std::string ContentPath(const std::string& relative) {
    const char* root = std::getenv("BRIX_CONTENT");
    return std::string(root ? root : "../../../content") + "/" + relative;
}

inline uint32_t Le32(const Bytes& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}
inline uint32_t Le16(const Bytes& b, size_t at) { return b[at] | (b[at + 1] << 8); }

// One image of the game's bitmap format, checked field by field as it is read.
struct B2Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // top row first, 0xRRGGBB
    std::string problem;           // empty when the file is well-formed

    uint32_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }
    bool Opaque(int x, int y) const { return At(x, y) != 0xFF00FF; }
};

inline B2Image ReadB2(const std::string& path) {
    B2Image img;
    const Bytes b = ReadFileBytes(path);
    if (b.empty()) {
        img.problem = "cannot read " + path;
        return img;
    }
    if (b.size() < 54) {
        img.problem = "short file";
        return img;
    }
    if (b[0] != 'B' || b[1] != '2') img.problem = "signature";
    else if (Le32(b, 10) != 54) img.problem = "pixel offset";
    else if (Le32(b, 14) != 40) img.problem = "header size";
    else if (Le16(b, 26) != 1) img.problem = "planes";
    else if (Le16(b, 28) != 24) img.problem = "bits per pixel";
    else if (Le32(b, 30) != 0) img.problem = "compression";
    if (!img.problem.empty()) return img;
    img.width = int(Le32(b, 18));
    img.height = int(Le32(b, 22));
    if (img.width <= 0 || img.height <= 0) {
        img.problem = "size";
        return img;
    }
    const size_t stride = (3 * size_t(img.width) + 3) & ~size_t(3);
    if (b.size() != 54 + stride * img.height) {
        img.problem = "file length";
        return img;
    }
    if (Le32(b, 2) != b.size()) {
        img.problem = "file size field";
        return img;
    }
    img.pixels.resize(size_t(img.width) * img.height);
    for (int y = 0; y < img.height; ++y) {
        const uint8_t* row = &b[54 + stride * (img.height - 1 - y)];
        for (int x = 0; x < img.width; ++x)
            img.pixels[size_t(y) * img.width + x] = row[3 * x + 2] << 16 | row[3 * x + 1] << 8 | row[3 * x];
    }
    return img;
}

// A standard .bmp file the content generator wrote for the resource compiler (24 bits,
// rows bottom-up), its pixels read as 0xRRGGBB with (0, 0) at the top left.
struct BmpPixels {
    int width = 0, height = 0;
    Bytes bytes;
    uint32_t At(int x, int y) const {
        const size_t stride = (3 * size_t(width) + 3) & ~size_t(3);
        const size_t at = 54 + stride * (height - 1 - y) + 3 * x;
        return uint32_t(bytes[at]) | bytes[at + 1] << 8 | bytes[at + 2] << 16;
    }
};

// Width and height stay 0 for a file too short to have them.
inline BmpPixels ReadBmpPixels(const std::string& path) {
    BmpPixels p;
    p.bytes = ReadFileBytes(path);
    if (p.bytes.size() >= 54) {
        p.width = int(Le32(p.bytes, 18));
        p.height = int(Le32(p.bytes, 22));
    }
    return p;
}
