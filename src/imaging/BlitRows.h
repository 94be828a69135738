#pragma once

#include <cstdint>

// The inner loops of CDIBImage's blits: one row of 24-bit pixels at a time. Keys are in
// memory order (see MemoryKey); a pixel equal to the key is not written at all.
namespace BlitRows {

// Turns a colour value (red + 256 * green + 65536 * blue), or -1, into the value the
// pixel's three bytes form when read little-endian. Anything that is not a colour value
// becomes a key no pixel can match.
uint32_t MemoryKey(int32_t colour);

void CopyKeyed(unsigned char* dst, const unsigned char* src, int32_t count, uint32_t key);
// src points at the rightmost source pixel of the row; it is read right to left.
void CopyMirroredKeyed(unsigned char* dst, const unsigned char* src, int32_t count,
                       uint32_t key);

}  // namespace BlitRows
