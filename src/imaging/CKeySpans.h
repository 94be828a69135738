#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/BlitRows.h"

// The runs of pixels that are not the key colour, row by row, of one 24-bit picture as
// it was when they were recorded. A keyed blit then copies whole runs clipped to its
// rectangle instead of comparing every pixel with the key; the bytes that come out are
// the same. Rows are numbered in memory order (row 0 is the first row in memory).
class CKeySpans {
public:
    // Records the runs of every row; key is in memory order (BlitRows::MemoryKey). False,
    // leaving no runs, for kNoKey, a picture too wide for the run bounds or no memory.
    bool Record(const unsigned char* pixels, int32_t width, int32_t height, int32_t stride,
                uint32_t key);
    void Clear();
    bool Recorded() const { return recordedKey != BlitRows::kNoKey; }
    bool IsFor(uint32_t key) const { return Recorded() && key == recordedKey; }
    // Heap bytes the runs take.
    size_t Bytes() const;
    size_t RunCount() const { return bounds.size() / 2; }

    // The keyed blit of r (rows as BlitRows counts them, r.src at column sx of memory
    // row firstRow); r.dst is written only where a run lies. Rows firstRow ... firstRow +
    // r.rows - 1 and the columns must lie inside the recorded picture. False, doing
    // nothing, when the processor lacks the instructions the copies use.
    bool Copy(const BlitRows::Rect& r, int32_t firstRow, int32_t sx) const;
    // The mirrored one: r.src is column lastColumn of memory row firstRow, and
    // destination pixel i takes column lastColumn - i.
    bool CopyMirrored(const BlitRows::Rect& r, int32_t firstRow, int32_t lastColumn) const;

private:
    // The key of the runs kept; kNoKey, which is never recorded, while there are none.
    uint32_t recordedKey = BlitRows::kNoKey;
    int32_t width = 0;
    // Row y's runs are bounds[rowStart[y]] ... bounds[rowStart[y + 1]] - 1, as pairs of
    // first column and one past the last.
    std::vector<uint32_t> rowStart;
    std::vector<uint16_t> bounds;
};
