#pragma once

// The piece-like picture the blit benchmarks share: 128 x 128 tiles of a disc with four
// knobs in random colours, the rest the key colour (magenta), so about half the pixels
// are keyed, in runs as real piece pictures have them. Rows in memory order.

#include <cstdint>

const int32_t kPieceKey = 0xFF00FF;

// Returns the share of pixels that are the key.
inline double PaintPieces(unsigned char* pixels, int32_t width, int32_t height, int32_t stride) {
    uint32_t noise = 12345;
    int64_t keyed = 0;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const int cx = x % 128 - 64, cy = y % 128 - 64;
            auto inside = [](int dx, int dy, int r) { return dx * dx + dy * dy <= r * r; };
            const bool body = inside(cx, cy, 44) || inside(cx - 46, cy, 14) ||
                              inside(cx + 46, cy, 14) || inside(cx, cy - 46, 14) ||
                              inside(cx, cy + 46, 14);
            noise = noise * 1103515245u + 12345u;
            const int32_t colour = body ? int32_t(noise >> 8 & 0x7FFFFF) : kPieceKey;
            keyed += !body;
            unsigned char* p = pixels + int64_t(y) * stride + 3 * x;
            p[0] = static_cast<unsigned char>(colour >> 16);
            p[1] = static_cast<unsigned char>(colour >> 8);
            p[2] = static_cast<unsigned char>(colour);
        }
    return double(keyed) / (double(width) * height);
}
