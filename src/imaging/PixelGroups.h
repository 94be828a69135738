#pragma once

// What the blit loops (BlitRows) and the key-run recorder and copies (CKeySpans) share:
// the processor features they choose by, the reading of one 24-bit pixel, and the
// keyed-pixel test on 16 bytes that begin on a pixel and so hold five whole ones.

#include <immintrin.h>

#include <cstdint>

namespace PixelGroups {

// Looked up once in each file that includes this, before its first use.
const bool hasSse2 = (__builtin_cpu_init(), __builtin_cpu_supports("sse2") != 0);
const bool hasSsse3 = __builtin_cpu_supports("ssse3") != 0;
const bool hasAvx = __builtin_cpu_supports("avx") != 0;

inline uint32_t Load24(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
}

// The key's bytes repeated from a pixel's first byte on, as 16 bytes of pixels are.
inline void KeyPattern(uint32_t key, unsigned char pattern[16]) {
    for (int i = 0; i < 16; ++i) pattern[i] = static_cast<unsigned char>(key >> (8 * (i % 3)));
}

// From the byte compares e of 16 bytes with the key pattern: 0xFF on the first byte of
// each of the five pixels whose three bytes all match, 0 elsewhere.
__attribute__((target("sse2"))) inline __m128i KeyedStarts(__m128i e) {
    const __m128i starts = _mm_set_epi8(0, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1);
    return _mm_and_si128(_mm_and_si128(e, _mm_srli_si128(e, 1)),
                         _mm_and_si128(_mm_srli_si128(e, 2), starts));
}

}  // namespace PixelGroups
