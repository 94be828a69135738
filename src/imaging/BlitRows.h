#pragma once

#include <cstdint>

// The inner loops of CDIBImage's blits, over a whole rectangle of 24-bit rows. Every
// source pixel is compared with the key exactly; the destination pixel under a keyed one
// keeps its value, and nothing outside the rectangle's pixels is read or written.
namespace BlitRows {

// Keys are compared in memory order: the value a pixel's three bytes (blue, green, red)
// form read little-endian. kNoKey is wider than any pixel.
const uint32_t kNoKey = 0xFFFFFFFFu;
// A colour value (red + 256 * green + 65536 * blue) in memory order; -1 and anything
// else that is not a colour value become kNoKey.
uint32_t MemoryKey(int32_t colour);

// count pixels in each of rows rows; each side's next row is stride bytes further on.
struct Rect {
    unsigned char* dst;
    int32_t dstStride;
    const unsigned char* src;  // for Mirrored: the rightmost source pixel of the row
    int32_t srcStride;
    int32_t count;
    int32_t rows;
};

void Copy(const Rect& r, uint32_t key);
// An opaque copy into 32-bit pixels: r.dst holds four bytes a pixel (blue, green, red,
// then 0), r.src three as everywhere else.
void CopyTo32(const Rect& r);
// Source rows are read right to left.
void CopyMirrored(const Rect& r, uint32_t key);

}  // namespace BlitRows
