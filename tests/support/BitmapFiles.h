#pragma once

// The one writer of the game's bitmap file format ("B2", a 54-byte header, then the
// pixels) that the tests share: any header field can be varied for the readers' tests,
// and the valid 24-bit files the other tests need are made from it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// Writes one pixel of a 24-bit picture at p from colour = red + 256 green + 65536 blue:
// the bytes blue, green, red, as the bitmap format and CDIBImage keep them.
inline void PutColour(unsigned char* p, int32_t colour) {
    p[0] = static_cast<unsigned char>(colour >> 16);
    p[1] = static_cast<unsigned char>(colour >> 8);
    p[2] = static_cast<unsigned char>(colour);
}

// A bottom-up 24-bit pixel array, rows padded with zeros to four bytes, from
// colour(x, y) = red + 256 green + 65536 blue, y counted from the top.
inline Bytes PixelsOf(int32_t width, int32_t height, const std::function<int(int, int)>& colour) {
    const int32_t stride = Stride(width, 24);
    Bytes pixels(size_t(stride) * height, 0);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            PutColour(&pixels[size_t(height - 1 - y) * stride + 3 * x], colour(x, y));
        }
    return pixels;
}

// A valid 24-bit file of width x height holding pixels (bottom-up rows, as in the file).
inline Bytes Bitmap24(int32_t width, int32_t height, const Bytes& pixels) {
    BitmapSpec spec;
    spec.width = width;
    spec.height = height;
    return MakeBitmap(spec, pixels);
}

}  // namespace fixtures
