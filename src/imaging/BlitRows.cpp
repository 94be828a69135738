#include "imaging/BlitRows.h"

namespace BlitRows {

namespace {

const uint32_t kNoKey = 0xFFFFFFFFu;  // wider than any 24-bit pixel

inline uint32_t Load24(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
}

inline void Store24(unsigned char* p, uint32_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
}

}  // namespace

uint32_t MemoryKey(int32_t colour) {
    const uint32_t c = static_cast<uint32_t>(colour);
    if (c > 0xFFFFFFu) return kNoKey;
    return (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16);
}

void CopyKeyed(unsigned char* dst, const unsigned char* src, int32_t count, uint32_t key) {
    for (int32_t i = 0; i < count; ++i, src += 3, dst += 3) {
        const uint32_t v = Load24(src);
        if (v != key) Store24(dst, v);
    }
}

void CopyMirroredKeyed(unsigned char* dst, const unsigned char* src, int32_t count,
                       uint32_t key) {
    for (int32_t i = 0; i < count; ++i, src -= 3, dst += 3) {
        const uint32_t v = Load24(src);
        if (v != key) Store24(dst, v);
    }
}

}  // namespace BlitRows
