/*
 * Blends a rectangle towards white and its surroundings towards a colour, directly in a picture of
 * three bytes per pixel. Each call builds on the pixels it finds, so drawing again without
 * restoring the picture makes the glow stronger.
 */
#include "widgets/Glow.h"

#include <cmath>

#include "imaging/CDIBImage.h"

void DrawGlow(CDIBImage* picture, const RECT& inner, int reach, int wash, int halo, uint32_t colour,
              const RECT& clip) {
    RECT board, area, within;
    picture->GetRect(board);
    area = RECT{inner.left - reach, inner.top - reach, inner.right + reach, inner.bottom + reach};
    if (!IntersectRect(&within, &area, &board) || !IntersectRect(&within, &within, &clip)) return;
    // In memory order: blue, green, red.
    const int tint[3] = {int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF)};
    for (LONG y = within.top; y < within.bottom; ++y) {
        unsigned char* p = picture->PixelAddress(within.left, y);
        // The right and bottom edges are exclusive, so y equal to inner.bottom is at distance 1,
        // just as inner.top - 1 is.
        const LONG dy = y < inner.top ? inner.top - y : (y >= inner.bottom ? y - inner.bottom + 1 : 0);
        for (LONG x = within.left; x < within.right; ++x, p += 3) {
            const LONG dx = x < inner.left ? inner.left - x : (x >= inner.right ? x - inner.right + 1 : 0);
            if (dx == 0 && dy == 0) {
                for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned char>(p[c] + (255 - p[c]) * wash / 256);
                continue;
            }
            const double d = std::sqrt(double(dx * dx + dy * dy));
            // The corners of the area lie beyond reach, where the factor below would turn
            // negative. With reach 16, d 8 still gives all of halo and d 12 half.
            if (d >= reach) continue;
            // Full next to it for half the way, then fading out.
            const int a = static_cast<int>(halo * std::fmin(1.0, 2 * (1 - d / reach)));
            for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned char>(p[c] + (tint[c] - p[c]) * a / 256);
        }
    }
}
