#pragma once

// How a sprite is made from one image file: nine 32-bit integers. A list of them ends
// with an entry whose index is -1.
struct SpriteSpec {
    int rows;     // image cells stacked vertically (1 for pieces)
    int columns;  // image cells side by side (1 for pieces)
    int row;      // cell shown at creation
    int column;
    int x;        // top-left corner on the board
    int y;
    int z;        // stacking value (10 everywhere)
    int visible;  // 1 shown at creation
    int index;    // the sprite's id: a piece image's file index, a board button's command
                  // id, pageLabelId for the page label; -1 ends a list
};
