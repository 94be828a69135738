#pragma once

#include <cstdint>

// The inner loops of CDIBImage's blits: one row of 24-bit pixels at a time. Every source
// pixel is compared with the key exactly; the destination pixel under a keyed one keeps
// its value, and nothing outside the row's pixels is read or written.
namespace BlitRows {

// Keys are compared in memory order: the value a pixel's three bytes (blue, green, red)
// form read little-endian. kNoKey is wider than any pixel.
const uint32_t kNoKey = 0xFFFFFFFFu;
// A colour value (red + 256 * green + 65536 * blue) in memory order; -1 and anything
// else that is not a colour value become kNoKey.
uint32_t MemoryKey(int32_t colour);

void Copy(unsigned char* dst, const unsigned char* src, int32_t count);

// A key made ready once per blit and used for each of its rows.
class KeyedCopier {
public:
    explicit KeyedCopier(uint32_t memoryKey);
    void Copy(unsigned char* dst, const unsigned char* src, int32_t count) const;
    // src points at the rightmost source pixel of the row; it is read right to left.
    void CopyMirrored(unsigned char* dst, const unsigned char* src, int32_t count) const;

private:
    uint32_t key;
    // The key's bytes repeated from a pixel's first byte on, as 16 bytes of pixels are.
    unsigned char pattern[16];
};

}  // namespace BlitRows
