#include "imaging/CKeySpans.h"

#include <immintrin.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "imaging/PixelGroups.h"

// A run is copied with 16-byte loads and stores that overlap where the run's length is
// not a multiple of 16 bytes, so every byte of the run is written and no byte outside
// it; runs shorter than 16 bytes take two 8- or 4-byte moves the same way. A mirrored
// run is reversed 16 pixels (48 bytes, three loads) at a time with SSSE3 byte shuffles,
// the last block placed to overlap the one before; runs below 16 pixels go pixel by
// pixel. Without SSE2 (SSSE3 for mirrored runs) the caller's per-pixel loops run.

namespace {

using PixelGroups::hasAvx;
using PixelGroups::hasSse2;
using PixelGroups::hasSsse3;
using PixelGroups::Load24;

inline uint32_t Load32(const unsigned char* p) {
    uint32_t value;
    std::memcpy(&value, p, 4);
    return value;
}

__attribute__((target("sse2"))) inline __m128i Load16(const unsigned char* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

__attribute__((target("sse2"))) inline void Store16(unsigned char* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

// bytes is at least 3.
__attribute__((target("sse2"))) inline void CopyRun(unsigned char* dst, const unsigned char* src,
                                                    int32_t bytes) {
    if (bytes >= 16) {
        const __m128i tail = Load16(src + bytes - 16);
        int32_t i = 0;
        for (; i + 32 <= bytes; i += 32) {
            const __m128i a = Load16(src + i), b = Load16(src + i + 16);
            Store16(dst + i, a);
            Store16(dst + i + 16, b);
        }
        if (i + 16 <= bytes) Store16(dst + i, Load16(src + i));
        Store16(dst + bytes - 16, tail);
    } else if (bytes >= 8) {
        const __m128i head = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src));
        const __m128i tail = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + bytes - 8));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dst), head);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + bytes - 8), tail);
    } else if (bytes >= 4) {
        const uint32_t head = Load32(src), tail = Load32(src + bytes - 4);
        std::memcpy(dst, &head, 4);
        std::memcpy(dst + bytes - 4, &tail, 4);
    } else {
        std::memcpy(dst, src, 3);
    }
}

__attribute__((target("avx"))) inline __m256i Load32Bytes(const unsigned char* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

__attribute__((target("avx"))) inline void Store32Bytes(unsigned char* p, __m256i v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// As CopyRun, 32 bytes at a time: up to 256 bytes without a loop, as n vectors from the
// start and n from the end, overlapping.
template <int n>
__attribute__((target("avx"))) inline void CopyEnds(unsigned char* dst, const unsigned char* src,
                                                    int32_t bytes) {
    __m256i head[n], tail[n];
    for (int v = 0; v < n; ++v) {
        head[v] = Load32Bytes(src + 32 * v);
        tail[v] = Load32Bytes(src + bytes - 32 * (n - v));
    }
    for (int v = 0; v < n; ++v) {
        Store32Bytes(dst + 32 * v, head[v]);
        Store32Bytes(dst + bytes - 32 * (n - v), tail[v]);
    }
}

__attribute__((target("avx"))) inline void CopyRunAvx(unsigned char* dst,
                                                      const unsigned char* src,
                                                      int32_t bytes) {
    if (bytes > 128) {
        if (bytes <= 256) {
            CopyEnds<4>(dst, src, bytes);
            return;
        }
        const __m256i t0 = Load32Bytes(src + bytes - 128), t1 = Load32Bytes(src + bytes - 96);
        const __m256i t2 = Load32Bytes(src + bytes - 64), t3 = Load32Bytes(src + bytes - 32);
        for (int32_t i = 0; i < bytes - 128; i += 128)
            for (int v = 0; v < 4; ++v)
                Store32Bytes(dst + i + 32 * v, Load32Bytes(src + i + 32 * v));
        Store32Bytes(dst + bytes - 128, t0);
        Store32Bytes(dst + bytes - 96, t1);
        Store32Bytes(dst + bytes - 64, t2);
        Store32Bytes(dst + bytes - 32, t3);
    } else if (bytes > 64) {
        CopyEnds<2>(dst, src, bytes);
    } else if (bytes > 32) {
        CopyEnds<1>(dst, src, bytes);
    } else {
        CopyRun(dst, src, bytes);
    }
}

// Shuffles that reverse 16 pixels: output vector o of the block is the OR of input
// vector v shuffled by lanes[o][v] (0x80 lanes give zero).
struct ReverseShuffles {
    unsigned char lanes[3][3][16];
    ReverseShuffles() {
        for (int o = 0; o < 3; ++o)
            for (int i = 0; i < 16; ++i) {
                const int d = 16 * o + i;                 // output byte
                const int s = 3 * (15 - d / 3) + d % 3;   // the input byte it takes
                for (int v = 0; v < 3; ++v)
                    lanes[o][v][i] = static_cast<unsigned char>(s / 16 == v ? s % 16 : 0x80);
            }
    }
};

const ReverseShuffles reverseShuffles;

__attribute__((target("ssse3"))) inline void ReverseBlock(unsigned char* dst,
                                                          const unsigned char* src) {
    const __m128i in[3] = {Load16(src), Load16(src + 16), Load16(src + 32)};
    for (int o = 0; o < 3; ++o) {
        const unsigned char(*lanes)[16] = reverseShuffles.lanes[o];
        __m128i out = _mm_shuffle_epi8(in[0], Load16(lanes[0]));
        out = _mm_or_si128(out, _mm_shuffle_epi8(in[1], Load16(lanes[1])));
        out = _mm_or_si128(out, _mm_shuffle_epi8(in[2], Load16(lanes[2])));
        Store16(dst + 16 * o, out);
    }
}

// dst pixel i takes src pixel count - 1 - i; count is at least 1.
__attribute__((target("ssse3"))) inline void ReverseRun(unsigned char* dst,
                                                        const unsigned char* src,
                                                        int32_t count) {
    if (count < 16) {
        for (int32_t i = 0; i < count; ++i) std::memcpy(dst + 3 * i, src + 3 * (count - 1 - i), 3);
        return;
    }
    int32_t i = 0;
    for (; i + 16 <= count; i += 16) ReverseBlock(dst + 3 * i, src + 3 * (count - 16 - i));
    if (i < count) ReverseBlock(dst + 3 * (count - 16), src);
}

}  // namespace

namespace {

// The runs of one row, built from keyed-pixel masks of n pixels starting at x, left to
// right.
struct RowRuns {
    std::vector<uint16_t>& bounds;
    bool inRun;
    int32_t first;

    void Take(uint32_t keyed, int n, int32_t x) {
        const uint32_t all = (1u << n) - 1;
        uint32_t changes = (inRun ? keyed : ~keyed) & all;
        while (changes) {
            const int at = __builtin_ctz(changes);
            if (inRun) {
                bounds.push_back(static_cast<uint16_t>(first));
                bounds.push_back(static_cast<uint16_t>(x + at));
            } else {
                first = x + at;
            }
            inRun = !inRun;
            const uint32_t beyond = all & ~((2u << at) - 1);
            changes = (inRun ? keyed : ~keyed) & beyond;
        }
    }
    void End(int32_t width) {
        if (!inRun) return;
        bounds.push_back(static_cast<uint16_t>(first));
        bounds.push_back(static_cast<uint16_t>(width));
    }
};

inline bool KeyedAt(const unsigned char* row, int32_t x, uint32_t key) {
    return Load24(row + 3 * x) == key;
}

// Bits 0, 3, 6, 9 and 12 of each of three masks tell which of the 15 pixels at p are
// the key (five a mask); p must have one more byte after them. Three 16-byte loads,
// each five whole pixels, are compared bytewise: a pixel is keyed when all three of its
// bytes match.
struct Keyed15 {
    uint32_t m[3];
    static const uint32_t kStarts = 0x1249;
    bool None() const { return (m[0] | m[1] | m[2]) == 0; }
    bool All() const { return (m[0] & m[1] & m[2]) == kStarts; }
    // One bit a pixel.
    uint32_t Mask() const {
        uint32_t mask = 0;
        for (int v = 0; v < 3; ++v) {
            const uint32_t x = m[v];
            mask |= ((x & 1) | (x >> 2 & 2) | (x >> 4 & 4) | (x >> 6 & 8) | (x >> 8 & 16)) << (5 * v);
        }
        return mask;
    }
};

__attribute__((target("sse2"))) inline Keyed15 KeyedPixels15(const unsigned char* p, __m128i key) {
    Keyed15 k;
    for (int v = 0; v < 3; ++v) {
        const __m128i e = _mm_cmpeq_epi8(Load16(p + 15 * v), key);
        k.m[v] = static_cast<uint32_t>(_mm_movemask_epi8(PixelGroups::KeyedStarts(e)));
    }
    return k;
}

__attribute__((target("sse2"))) void RecordRowSse2(const unsigned char* row, int32_t width,
                                                   uint32_t key, RowRuns& runs) {
    unsigned char pattern[16];
    PixelGroups::KeyPattern(key, pattern);
    const __m128i keyBytes = Load16(pattern);
    int32_t x = 0;
    for (; x + 16 <= width; x += 15) {
        const Keyed15 keyed = KeyedPixels15(row + 3 * x, keyBytes);
        // Groups that go on the run they are in are the common case.
        if (runs.inRun ? keyed.None() : keyed.All()) continue;
        runs.Take(keyed.Mask(), 15, x);
    }
    for (; x < width; ++x) runs.Take(KeyedAt(row, x, key) ? 1 : 0, 1, x);
}

void RecordRow(const unsigned char* row, int32_t width, uint32_t key, RowRuns& runs) {
    for (int32_t x = 0; x < width; ++x) runs.Take(KeyedAt(row, x, key) ? 1 : 0, 1, x);
}

}  // namespace

bool CKeySpans::Record(const unsigned char* pixels, int32_t width, int32_t height,
                       int32_t stride, uint32_t key) {
    Clear();
    if (key == BlitRows::kNoKey || !pixels || width <= 0 || height <= 0 || width > 0xFFFF)
        return false;
    try {
        rows.reserve(size_t(height) + 1);
        size_t opaque = 0;
        for (int32_t y = 0; y < height; ++y) {
            const unsigned char* row = pixels + size_t(y) * stride;
            rows.push_back({static_cast<uint32_t>(bounds.size()), static_cast<uint32_t>(opaque)});
            RowRuns runs = {bounds, false, 0};
            if (hasSse2)
                RecordRowSse2(row, width, key, runs);
            else
                RecordRow(row, width, key, runs);
            runs.End(width);
            for (size_t b = rows.back().run; b < bounds.size(); b += 2)
                opaque += bounds[b + 1] - bounds[b];
            // Pixel offsets are kept in 32 bits.
            if (opaque > 0xFFFFFFFFu) {
                Clear();
                return false;
            }
        }
        rows.push_back({static_cast<uint32_t>(bounds.size()), static_cast<uint32_t>(opaque)});
        bounds.shrink_to_fit();
        packed.resize(3 * opaque);
        unsigned char* to = packed.data();
        for (int32_t y = 0; y < height; ++y) {
            const unsigned char* row = pixels + size_t(y) * stride;
            for (uint32_t b = rows[y].run; b < rows[y + 1].run; b += 2) {
                const size_t bytes = 3 * size_t(bounds[b + 1] - bounds[b]);
                std::memcpy(to, row + 3 * bounds[b], bytes);
                to += bytes;
            }
        }
    } catch (const std::bad_alloc&) {
        Clear();
        return false;
    }
    recordedKey = key;
    this->width = width;
    return true;
}

void CKeySpans::Clear() {
    recordedKey = BlitRows::kNoKey;
    width = 0;
    std::vector<KeySpanRow>().swap(rows);
    std::vector<uint16_t>().swap(bounds);
    std::vector<unsigned char>().swap(packed);
}

size_t CKeySpans::Bytes() const {
    return rows.capacity() * sizeof(KeySpanRow) + bounds.capacity() * sizeof(uint16_t) +
           packed.capacity();
}

namespace {

// What the copy loops read.
struct RowIndexes {
    const KeySpanRow* rows;
    const uint16_t* bounds;
    const unsigned char* packed;
};

// The runs of a row that meet columns first ... stop - 1, cut to them: at, the part's
// column counted from first, count, its length, and from, where its pixels begin in the
// packed pixels. The runs are in column order.
struct ClippedRuns {
    const uint16_t* run;
    const uint16_t* end;
    const unsigned char* pixels;  // the pixels of *run
    int32_t first;
    int32_t stop;
    bool Next(int32_t& at, int32_t& count, const unsigned char*& from) {
        while (run < end) {
            const int32_t lo = run[0], hi = run[1];
            const unsigned char* its = pixels;
            pixels += 3 * (hi - lo);
            run += 2;
            if (hi <= first) continue;
            if (lo >= stop) break;
            const int32_t cutLo = std::max(lo, first);
            at = cutLo - first;
            count = std::min(hi, stop) - cutLo;
            from = its + 3 * (cutLo - lo);
            return true;
        }
        return false;
    }
};

// Inlined whole into each caller, so that the run copy is inlined with the caller's
// instructions. Everything is read into locals first: the copies store through
// unsigned char pointers, which may alias anything, so fields read in the loop would be
// read again after every store.
template <void (*copyRun)(unsigned char*, const unsigned char*, int32_t)>
__attribute__((always_inline)) inline void CopyRowsWith(const CKeySpans::Target& t,
                                                        const RowIndexes& index, bool wholeRows) {
    unsigned char* dst = t.dst;
    const int32_t dstStride = t.dstStride, first = t.column, stop = t.column + t.count;
    const KeySpanRow* row = index.rows + t.firstRow;
    const KeySpanRow* const lastRow = row + t.rows;
    const uint16_t* const bounds = index.bounds;
    const unsigned char* const packed = index.packed;
    for (; row < lastRow; ++row, dst += dstStride) {
        const uint16_t* run = bounds + row[0].run;
        const uint16_t* const end = bounds + row[1].run;
        const unsigned char* from = packed + 3 * size_t(row[0].pixel);
        if (wholeRows) {
            // Nothing to cut: every run is copied as it is.
            for (; run < end; run += 2) {
                const int32_t bytes = 3 * (run[1] - run[0]);
                copyRun(dst + 3 * run[0], from, bytes);
                from += bytes;
            }
            continue;
        }
        ClippedRuns runs = {run, end, from, first, stop};
        int32_t at, count;
        while (runs.Next(at, count, from)) copyRun(dst + 3 * at, from, 3 * count);
    }
}

__attribute__((target("sse2"))) void CopyRows(const CKeySpans::Target& t, const RowIndexes& index,
                                              bool wholeRows) {
    CopyRowsWith<CopyRun>(t, index, wholeRows);
}

__attribute__((target("avx"))) void CopyRowsAvx(const CKeySpans::Target& t,
                                               const RowIndexes& index, bool wholeRows) {
    CopyRowsWith<CopyRunAvx>(t, index, wholeRows);
}

// Columns column - count + 1 ... column; a run's part from column first + at on goes,
// reversed, to the destination pixels that end at column - (first + at).
__attribute__((target("ssse3"))) void CopyRowsMirrored(const CKeySpans::Target& t,
                                                       const RowIndexes& index) {
    unsigned char* dst = t.dst;
    const int32_t dstStride = t.dstStride, count = t.count;
    const int32_t first = t.column - count + 1, stop = t.column + 1;
    const KeySpanRow* row = index.rows + t.firstRow;
    const KeySpanRow* const lastRow = row + t.rows;
    const uint16_t* const bounds = index.bounds;
    const unsigned char* const packed = index.packed;
    for (; row < lastRow; ++row, dst += dstStride) {
        ClippedRuns runs = {bounds + row[0].run, bounds + row[1].run,
                            packed + 3 * size_t(row[0].pixel), first, stop};
        int32_t at, pixels;
        const unsigned char* from;
        while (runs.Next(at, pixels, from))
            ReverseRun(dst + 3 * (count - at - pixels), from, pixels);
    }
}

}  // namespace

bool CKeySpans::Copy(const Target& t) const {
    const RowIndexes index = {rows.data(), bounds.data(), packed.data()};
    const bool wholeRows = t.column == 0 && t.count == width;
    if (hasAvx)
        CopyRowsAvx(t, index, wholeRows);
    else if (hasSse2)
        CopyRows(t, index, wholeRows);
    else
        return false;
    return true;
}

bool CKeySpans::CopyMirrored(const Target& t) const {
    if (!hasSsse3) return false;
    CopyRowsMirrored(t, {rows.data(), bounds.data(), packed.data()});
    return true;
}
