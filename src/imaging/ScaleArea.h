#pragma once

// The copy that scales the game's picture into a window's client: every client pixel
// takes the game pixel its ScreenScale names, so any area copied alone shows what a copy
// of the whole picture would show there.

#include <windows.h>

#include <cstddef>
#include <cstdint>

class ScreenScale;

// 32-bit pixels, rows stride pixels apart (negative for bottom-up memory); row 0 is the
// top row of the picture.
struct PixelRows {
    uint32_t* top;
    ptrdiff_t stride;
    uint32_t* Row(int y) const { return top + y * stride; }
};

// Fills the client pixels of area (client coordinates; the part outside the picture is
// left alone) of a client-sized picture from the game-sized one.
void ScaleArea(const ScreenScale& scale, const PixelRows& game, const PixelRows& client,
               const RECT& area);
