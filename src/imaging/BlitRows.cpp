#include "imaging/BlitRows.h"

#include <immintrin.h>

#include <cstring>

#include "imaging/PixelGroups.h"

// The keyed loops take 15 pixels at a time as three 16-byte loads at bytes 0, 15 and 30:
// each load starts on a pixel and holds five whole ones, so a byte compare with the key
// pattern and two in-register shifts tell exactly which pixels are keyed. A group that
// is all key is skipped and one with no keyed pixel is stored whole; only groups on a
// piece's edge are merged under a byte mask, their keyed pixels getting back the
// destination bytes they hold. A load's 16th byte belongs to the next load, so a group
// needs one more pixel after it in the row; the row's end is done by one more group
// placed to overlap the one before, which is harmless as every step is idempotent.
// The mirrored loop reverses each group's pixels with SSSE3 byte shuffles. SSE2, SSSE3
// and AVX (for plain copies) are looked up once; without them plain loops run.

namespace BlitRows {

namespace {

using PixelGroups::hasAvx;
using PixelGroups::hasSse2;
using PixelGroups::hasSsse3;
using PixelGroups::KeyPattern;
using PixelGroups::Load24;

const int kGroup = 15;

inline void Copy24(unsigned char* dst, const unsigned char* src) { std::memcpy(dst, src, 3); }

// A plain row copy: one unaligned store at each end and aligned stores in between,
// overlapping where they meet. On sprite-sized rows this beats a memcpy call.
__attribute__((target("avx"))) inline void CopyRowAvx(unsigned char* dst,
                                                       const unsigned char* src,
                                                       int32_t bytes) {
    if (bytes < 64) {
        std::memcpy(dst, src, bytes);
        return;
    }
    const __m256i head = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
    const __m256i tail = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + bytes - 32));
    const int32_t skip = 32 - int32_t(reinterpret_cast<uintptr_t>(dst) & 31);
    unsigned char* d = dst + skip;
    const unsigned char* s = src + skip;
    unsigned char* const last = dst + bytes - 32;
    for (; d < last; d += 32, s += 32)
        _mm256_store_si256(reinterpret_cast<__m256i*>(d),
                           _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), head);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(last), tail);
}

__attribute__((target("avx"))) void CopyAvx(const Rect& r) {
    unsigned char* dst = r.dst;
    const unsigned char* src = r.src;
    for (int32_t row = 0; row < r.rows; ++row, dst += r.dstStride, src += r.srcStride)
        CopyRowAvx(dst, src, 3 * r.count);
}

// The three loads of the group at src and their byte compares with the key.
struct Group {
    __m128i s[3];
    __m128i e[3];
};

__attribute__((target("sse2"))) inline void LoadGroup(const unsigned char* src, __m128i key,
                                                      Group& g) {
    for (int v = 0; v < 3; ++v) {
        g.s[v] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 5 * 3 * v));
        g.e[v] = _mm_cmpeq_epi8(g.s[v], key);
    }
}

// Every byte equals its key byte: all 15 pixels are keyed.
__attribute__((target("sse2"))) inline bool AllKeyed(const Group& g) {
    const __m128i all = _mm_and_si128(_mm_and_si128(g.e[0], g.e[1]), g.e[2]);
    return (_mm_movemask_epi8(all) & 0x7FFF) == 0x7FFF;
}

// No byte equals its key byte, so no pixel can be keyed (a quick, safe test: pixels
// that only share a byte with the key go the careful way).
__attribute__((target("sse2"))) inline bool NoneKeyed(const Group& g) {
    const __m128i any = _mm_or_si128(_mm_or_si128(g.e[0], g.e[1]), g.e[2]);
    return (_mm_movemask_epi8(any) & 0x7FFF) == 0;
}

// 0xFF on all three bytes of each keyed pixel among the five of a load, from its byte
// compares e: a pixel is keyed when the compares of its three bytes all hold.
__attribute__((target("sse2"))) inline __m128i KeyedBytes(__m128i e) {
    const __m128i first = PixelGroups::KeyedStarts(e);
    return _mm_or_si128(first, _mm_or_si128(_mm_slli_si128(first, 1), _mm_slli_si128(first, 2)));
}

__attribute__((target("sse2"))) inline void KeyedGroup(unsigned char* dst,
                                                       const unsigned char* src,
                                                       __m128i key) {
    Group g;
    LoadGroup(src, key, g);
    if (AllKeyed(g)) return;
    if (NoneKeyed(g)) {
        // Bytes 0 to 44 exactly: the last store starts one byte early instead of late.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), g.s[0]);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 15), g.s[1]);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 29),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 29)));
        return;
    }
    // On an edge: merge under the keyed bytes, taken from the destination as it is.
    // Every destination load comes before the first store, because the stores overlap;
    // the last result is moved one byte down so that the group writes bytes 0 to 44 only.
    __m128i out[3];
    for (int v = 0; v < 3; ++v) {
        const __m128i keep = KeyedBytes(g.e[v]);
        const __m128i now = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + 15 * v));
        out[v] = _mm_or_si128(_mm_andnot_si128(keep, g.s[v]), _mm_and_si128(keep, now));
    }
    const __m128i byte29 = _mm_srli_si128(_mm_slli_si128(out[1], 1), 15);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), out[0]);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 15), out[1]);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 29),
                     _mm_or_si128(_mm_slli_si128(out[2], 1), byte29));
}

// Byte shuffles that reverse a group's 15 pixels. The destination group is written as
// 16-byte stores at bytes 0, 16 and 29; each is the OR of shuffles of two of the source
// loads (the third contributes nothing), lanes from elsewhere set to 0x80 (zero).
const int kMirrorAt[3] = {0, 16, 29};
const int kMirrorFrom[3][2] = {{2, 1}, {1, 0}, {1, 0}};

struct MirrorShuffles {
    unsigned char lanes[3][3][16];  // [store][source load][lane]
    MirrorShuffles() {
        for (int o = 0; o < 3; ++o)
            for (int i = 0; i < 16; ++i) {
                const int d = kMirrorAt[o] + i;                    // destination byte
                const int s = 3 * (kGroup - 1 - d / 3) + d % 3;    // its source byte
                for (int v = 0; v < 3; ++v)
                    lanes[o][v][i] = static_cast<unsigned char>(s / 15 == v ? s % 15 : 0x80);
            }
    }
};

const MirrorShuffles mirrorShuffles;

__attribute__((target("ssse3"))) inline __m128i Mirror(const __m128i from[3], int o) {
    const int a = kMirrorFrom[o][0], b = kMirrorFrom[o][1];
    const __m128i* lanes = reinterpret_cast<const __m128i*>(mirrorShuffles.lanes[o]);
    return _mm_or_si128(_mm_shuffle_epi8(from[a], _mm_loadu_si128(lanes + a)),
                        _mm_shuffle_epi8(from[b], _mm_loadu_si128(lanes + b)));
}

// The mirrored group: source pixels src[0] (leftmost) to src[14] go to dst[14] … dst[0].
__attribute__((target("ssse3"))) inline void MirroredGroup(unsigned char* dst,
                                                           const unsigned char* src,
                                                           __m128i key, bool keyed) {
    Group g;
    LoadGroup(src, key, g);
    if (keyed && AllKeyed(g)) return;
    __m128i out[3];
    for (int o = 0; o < 3; ++o) out[o] = Mirror(g.s, o);
    if (keyed && !NoneKeyed(g)) {
        // On an edge: the keyed-byte masks are reversed like the pixels, then merged as
        // in KeyedGroup, all destination loads before the first store.
        const __m128i keyedBytes[3] = {KeyedBytes(g.e[0]), KeyedBytes(g.e[1]),
                                       KeyedBytes(g.e[2])};
        for (int o = 0; o < 3; ++o) {
            const __m128i keep = Mirror(keyedBytes, o);
            const __m128i now =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + kMirrorAt[o]));
            out[o] = _mm_or_si128(_mm_andnot_si128(keep, out[o]), _mm_and_si128(keep, now));
        }
    }
    for (int o = 0; o < 3; ++o)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + kMirrorAt[o]), out[o]);
}

// Rows of more than one group.
__attribute__((target("sse2"))) void CopyKeyedSse2(const Rect& r, uint32_t key24) {
    unsigned char pattern[16];
    KeyPattern(key24, pattern);
    const __m128i key = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pattern));
    const int32_t count = r.count, last = 3 * (count - 1);
    unsigned char* dst = r.dst;
    const unsigned char* src = r.src;
    for (int32_t row = 0; row < r.rows; ++row, dst += r.dstStride, src += r.srcStride) {
        int32_t done = 0;
        for (; done + kGroup + 1 <= count; done += kGroup)
            KeyedGroup(dst + 3 * done, src + 3 * done, key);
        if (done < count - 1) KeyedGroup(dst + 3 * (count - 16), src + 3 * (count - 16), key);
        // The last pixel, which no group may end on.
        if (Load24(src + last) != key24) Copy24(dst + last, src + last);
    }
}

__attribute__((target("ssse3"))) void CopyMirroredSsse3(const Rect& r, uint32_t key24) {
    // Destination pixel i takes source pixel src - 3i; the group for destination pixels
    // i … i + 14 starts at source pixel src - 3 (i + 14), and one more source pixel lies
    // to its right (the one for destination pixel i - 1), except for the first group.
    // So the first destination pixel is done alone and groups start from i = 1.
    unsigned char pattern[16];
    KeyPattern(key24, pattern);
    const __m128i key = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pattern));
    const bool keyed = key24 != kNoKey;
    const int32_t count = r.count;
    unsigned char* dst = r.dst;
    const unsigned char* src = r.src;
    for (int32_t row = 0; row < r.rows; ++row, dst += r.dstStride, src += r.srcStride) {
        if (!keyed || Load24(src) != key24) Copy24(dst, src);
        int32_t done = 1;
        for (; done + kGroup <= count; done += kGroup)
            MirroredGroup(dst + 3 * done, src - 3 * (done + kGroup - 1), key, keyed);
        if (done < count)
            MirroredGroup(dst + 3 * (count - kGroup), src - 3 * (count - 1), key, keyed);
    }
}

// Four pixels at a time: a 16-byte load holds them (and four bytes more, so the last
// pixels of a row go one by one) and one shuffle spreads them out with zero bytes.
__attribute__((target("ssse3"))) void CopyTo32Ssse3(const Rect& r) {
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    for (int32_t row = 0; row < r.rows; ++row) {
        unsigned char* dst = r.dst + row * r.dstStride;
        const unsigned char* src = r.src + row * r.srcStride;
        int32_t i = 0;
        for (; i + 6 <= r.count; i += 4) {
            const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 3 * i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * i), _mm_shuffle_epi8(in, spread));
        }
        for (; i < r.count; ++i) {
            const uint32_t pixel = Load24(src + 3 * i);
            std::memcpy(dst + 4 * i, &pixel, 4);
        }
    }
}

// Without the instructions, or for rows too short for a group.
void CopyPlain(const Rect& r, uint32_t key, int step) {
    unsigned char* dstRow = r.dst;
    const unsigned char* srcRow = r.src;
    for (int32_t row = 0; row < r.rows; ++row, dstRow += r.dstStride, srcRow += r.srcStride) {
        unsigned char* dst = dstRow;
        const unsigned char* src = srcRow;
        for (int32_t i = 0; i < r.count; ++i, src += step, dst += 3)
            if (Load24(src) != key) Copy24(dst, src);
    }
}

}  // namespace

uint32_t MemoryKey(int32_t colour) {
    const uint32_t c = static_cast<uint32_t>(colour);
    if (c > 0xFFFFFFu) return kNoKey;
    return (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16);
}

void Copy(const Rect& r, uint32_t key) {
    if (key == kNoKey && hasAvx) {
        CopyAvx(r);
    } else if (key == kNoKey) {
        for (int32_t row = 0; row < r.rows; ++row)
            std::memcpy(r.dst + row * r.dstStride, r.src + row * r.srcStride, 3 * r.count);
    } else if (hasSse2 && r.count > kGroup) {
        CopyKeyedSse2(r, key);
    } else {
        CopyPlain(r, key, 3);
    }
}

void CopyTo32(const Rect& r) {
    if (hasSsse3) {
        CopyTo32Ssse3(r);
        return;
    }
    for (int32_t row = 0; row < r.rows; ++row)
        for (int32_t i = 0; i < r.count; ++i) {
            const uint32_t pixel = Load24(r.src + row * r.srcStride + 3 * i);
            std::memcpy(r.dst + row * r.dstStride + 4 * i, &pixel, 4);
        }
}

void CopyMirrored(const Rect& r, uint32_t key) {
    if (hasSsse3 && r.count > kGroup)
        CopyMirroredSsse3(r, key);
    else
        CopyPlain(r, key, -3);
}

}  // namespace BlitRows
