#pragma once

#include <windows.h>

class CDIBImage;

// What the board's marks (the hint glow, the hold ring, the padlock) paint with: single
// pixels mixed into the off-screen picture, within the area being recomposed.

// 0xRRGGBB.
typedef unsigned int RgbColour;

// Mixes colour into the pixel at (x, y) by amount / 256; nothing outside the image or
// outside clip (when given).
void MixPixel(CDIBImage* image, const RECT* clip, int x, int y, RgbColour colour, int amount);
