#pragma once

#include <cstdint>

// A source rectangle inside a picture, y counted from the top.
// user32 has a function named FrameRect, which hides this type wherever <windows.h> is
// seen: name it there as "struct FrameRect".
struct FrameRect {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};

// One image file and the frames cut from it. The tables are compiled-in data.
struct FrameSet {
    int32_t frameCount;
    const struct FrameRect* frames;
    const char* fileName;  // relative to the data directory, leading backslash
    int32_t commandId;     // the button showing this image; 0 for screen pictures
};
