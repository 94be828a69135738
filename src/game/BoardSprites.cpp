#include "game/BoardSprites.h"

// rows, columns, row, column, x, y, z, visible, image number
const SpriteSpec boardButtonSprites[kBoardButtonCount] = {
    {2, 1, 0, 0, 20, 693, 10, 1, 2},   // quit
    {2, 1, 0, 0, 88, 693, 10, 1, 3},   // info
    {2, 1, 0, 0, 399, 693, 10, 1, 4},  // previous page
    {2, 1, 0, 0, 565, 693, 10, 1, 5},  // next page
    {2, 1, 0, 0, 876, 693, 10, 1, 6},  // clear
};

const char* const boardButtonSpriteFiles[kBoardButtonCount] = {
    "\\data2\\m0002.dat", "\\data2\\m0003.dat", "\\data2\\m0004.dat",
    "\\data2\\m0005.dat", "\\data2\\m0006.dat",
};

const SpriteSpec pageLabelSprite = {31, 1, 0, 0, kPageLabelX, kPageLabelY, 10, 1, 10};
