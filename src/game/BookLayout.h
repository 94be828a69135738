#pragma once

// Where the picture book puts its cards, one for each page in a grid of six by five.
// Platform-free.

#include "game/ids/PageCount.h"

struct BookRect {
    int left, top, right, bottom;  // right and bottom exclusive
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// Each page's card is drawn a bookScale-th of its size on the board.
const int bookScale = 5;

// The grid of the book on the 1024 x 768 screen: page 1 top left, six to a row.
const int bookColumns = 6, bookRows = 5;
const int bookSlotWidth = 160, bookSlotHeight = 140;
const int bookLeft = 32, bookTop = 34;

// Page p's picture card on the board: from its first hole to the card's far edges.
BookRect BoardCardRect(int page);
// The size of its small picture: the board card divided by bookScale, rounded up.
BookRect SmallCardRect(int page);
// Where page p's card lies in the book: its small picture centred in its slot.
BookRect BookCardRect(int page);
// The page whose card is under (x, y), or 0 for a point on no card.
int BookPageAt(int x, int y);
