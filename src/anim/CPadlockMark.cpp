/*
 * Paints a picture held as rows of characters, pixel by pixel, from the corner given to Show;
 * while hidden it draws nothing and its bounds are empty.
 */
#include "anim/CPadlockMark.h"

#include "anim/OverlayPaint.h"

namespace {

// k ink, g gold, w shine, . left alone.
const char* const kPicture[CPadlockMark::kHeight] = {
    "...kkkkkk...",
    "..kk....kk..",
    "..k......k..",
    "..k......k..",
    "..k......k..",
    "kkkkkkkkkkkk",
    "kwggggggggwk",
    "kggggggggggk",
    "kggggkkggggk",
    "kggggkkggggk",
    "kggggkkggggk",
    "kggggggggggk",
    "kggggggggggk",
    "kkkkkkkkkkkk",
};

}  // namespace

void CPadlockMark::Show(POINT where) {
    at = where;
    shown = true;
}

RECT CPadlockMark::Bounds() const {
    return shown ? RECT{at.x, at.y, at.x + kWidth, at.y + kHeight} : RECT{0, 0, 0, 0};
}

void CPadlockMark::Draw(CDIBImage* destination, const RECT* clip) const {
    if (!shown) return;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth && kPicture[y][x]; ++x) {
            const char c = kPicture[y][x];
            // Every character but k and g falls through to the shine colour, even the dot, so the
            // dot must be skipped before painting.
            const RgbColour colour = c == 'k' ? 0x3A2A22 : c == 'g' ? 0xF2B632 : 0xFFF2B0;
            if (c != '.') MixPixel(destination, clip, at.x + x, at.y + y, colour, 256);
        }
    }
}
