#pragma once

// The copy that scales the game's picture into a window's client: every client pixel
// takes the game pixel its ScreenScale names, so any area copied alone shows what a copy
// of the whole picture would show there. The source is 24-bit (the board as the view
// composes it) or 32-bit (the back surface); the client is 32-bit.

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/ScreenScale.h"

// 32-bit pixels, rows stride pixels apart (negative for bottom-up memory); row 0 is the
// top row of the picture.
struct PixelRows {
    uint32_t* top;
    ptrdiff_t stride;
    uint32_t* Row(int y) const { return top + y * stride; }
};

// A game-sized source: bytesPerPixel 3 (blue, green, red) or 4 (blue, green, red, any),
// rows stride bytes apart (negative for bottom-up memory), row 0 the top row.
struct SourceRows {
    const unsigned char* top;
    ptrdiff_t stride;
    int bytesPerPixel;
    const unsigned char* Row(int y) const { return top + y * stride; }
};

class ScaleKernel {
public:
    explicit ScaleKernel(const ScreenScale& scale);
    // Fills the client pixels of area (client coordinates; the part outside the picture
    // is left alone) of a client-sized picture from the game-sized source.
    void Copy(const SourceRows& game, const PixelRows& client, const RECT& area) const;
    const ScreenScale& Scale() const { return scale; }

private:
    void CopyRow(const unsigned char* in, int bytesPerPixel, uint32_t* out, int from,
                 int to) const;
    template <int bytesPerPixel>
    int ShuffleRow(const unsigned char* in, uint32_t* out, int from, int to) const;

    ScreenScale scale;
    // Four client columns at a time (from the picture's left edge): when enlarging, their
    // game pixels lie within four from the group's first, so one 16-byte load holds them
    // and one byte shuffle puts them in place, for 24-bit and for 32-bit sources. A group
    // whose load would pass the row's end has no shuffle (its byte offset is -1 for that
    // size).
    struct Group {
        unsigned char shuffle24[16];
        unsigned char shuffle32[16];
        int offset24, offset32;  // of the load, from the row's first byte
    };
    std::vector<Group> groups;
};

// The same with a kernel made for this one copy (tests and one-off copies).
void ScaleArea(const ScreenScale& scale, const SourceRows& game, const PixelRows& client,
               const RECT& area);
