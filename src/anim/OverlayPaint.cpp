/*
 * Blends one pixel of an overlay into the image, dropping points outside the image or clip.
 */
#include "anim/OverlayPaint.h"

#include "imaging/CDIBImage.h"

void MixPixel(CDIBImage* image, const RECT* clip, int x, int y, RgbColour colour, int amount) {
    if (!image || amount <= 0) return;
    if (x < 0 || y < 0 || x >= image->GetWidth() || y >= image->GetHeight()) return;
    if (clip && (x < clip->left || x >= clip->right || y < clip->top || y >= clip->bottom)) return;
    // More than 256 would carry the mix past the colour.
    if (amount > 256) amount = 256;
    unsigned char* p = image->PixelAddress(x, y);  // blue, green, red
    const int rgb[3] = {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                        static_cast<int>((colour >> 16) & 0xFF)};
    // At 128, a channel of 100 mixed towards 200 becomes 150.
    for (int i = 0; i < 3; ++i) p[i] = static_cast<unsigned char>(p[i] + ((rgb[i] - p[i]) * amount) / 256);
}
