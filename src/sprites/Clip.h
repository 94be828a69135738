#pragma once

#include <windows.h>

#include "imaging/CDIBImage.h"

// Narrows r, the destination area of a sprite's blit, to the clip rectangle (when given)
// and to the destination image, since blits do not clip. False when nothing is left.
inline bool ClipForDrawing(RECT& r, const RECT* clip, const CDIBImage& destination) {
    if (clip && !IntersectRect(&r, &r, clip)) return false;
    const RECT bounds{0, 0, destination.GetWidth(), destination.GetHeight()};
    return IntersectRect(&r, &r, &bounds) != FALSE;
}
