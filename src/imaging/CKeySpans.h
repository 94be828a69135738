#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/BlitRows.h"

// The runs of pixels that are not the key colour, row by row, of one 24-bit picture as
// it was when they were recorded, with a copy of those pixels packed end to end. A keyed
// blit then copies whole runs clipped to its rectangle instead of comparing every pixel
// with the key, and reads only the pixels it writes: the picture's key pixels share
// cache lines with the ends of runs, and reading them costs a screen-sized blit about a
// third more memory traffic. The bytes that come out are the same as the per-pixel
// rule's. Rows are numbered in memory order (row 0 is the first row in memory).
// Where one row's runs and their pixels begin in CKeySpans' lists.
struct KeySpanRow {
    uint32_t run;
    uint32_t pixel;
};

class CKeySpans {
public:
    // Where a blit of the runs goes: rows rows of count pixels, the first at dst and each
    // next one dstStride bytes on, taken from memory rows firstRow ... firstRow + rows - 1
    // of the picture. For Copy, destination pixel i of a row takes column column + i; for
    // CopyMirrored, column column - i. The columns must lie inside the picture.
    struct Target {
        unsigned char* dst;
        int32_t dstStride;
        int32_t firstRow;
        int32_t rows;
        int32_t column;
        int32_t count;
    };

    // Records the runs of every row and their pixels; key is in memory order
    // (BlitRows::MemoryKey). False, leaving no runs, for kNoKey, a picture too wide for
    // the run bounds or no memory.
    bool Record(const unsigned char* pixels, int32_t width, int32_t height, int32_t stride,
                uint32_t key);
    void Clear();
    bool Recorded() const { return recordedKey != BlitRows::kNoKey; }
    bool IsFor(uint32_t key) const { return Recorded() && key == recordedKey; }
    // Heap bytes the runs and their pixels take.
    size_t Bytes() const;
    size_t RunCount() const { return bounds.size() / 2; }

    // The keyed blit: t.dst is written only where a run lies. False, doing nothing, when
    // the processor lacks the instructions the copies use.
    bool Copy(const Target& t) const;
    // The mirrored one (SSSE3).
    bool CopyMirrored(const Target& t) const;

private:
    // The key of the runs kept; kNoKey, which is never recorded, while there are none.
    uint32_t recordedKey = BlitRows::kNoKey;
    int32_t width = 0;
    // Row y's runs are bounds[rows[y].run] ... bounds[rows[y + 1].run] - 1, as pairs of
    // first column and one past the last; their pixels begin at pixel rows[y].pixel of
    // packed, one run after another.
    std::vector<KeySpanRow> rows;
    std::vector<uint16_t> bounds;
    std::vector<unsigned char> packed;
};
