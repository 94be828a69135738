/*
 * Works out the book's card rectangles from each page's first hole and the fixed grid, and finds
 * the page under a point by reversing that grid arithmetic.
 */
#include "game/BookLayout.h"

#include "game/PageTable.h"
#include "game/PieceGeometry.h"

BookRect BoardCardRect(int page) {
    const PiecePlace& first = piecePlaces[PageFirstPiece(page)];
    return {first.holeX, first.holeY, first.holeX + cardWidth, first.holeY + cardHeight};
}

BookRect SmallCardRect(int page) {
    const BookRect card = BoardCardRect(page);
    // Adding bookScale - 1 rounds up: 301 pixels become 61.
    return {0, 0, (card.Width() + bookScale - 1) / bookScale, (card.Height() + bookScale - 1) / bookScale};
}

BookRect BookCardRect(int page) {
    const int slot = page - 1;
    const int slotX = bookLeft + (slot % bookColumns) * bookSlotWidth;
    const int slotY = bookTop + (slot / bookColumns) * bookSlotHeight;
    const BookRect small = SmallCardRect(page);
    const int x = slotX + (bookSlotWidth - small.right) / 2, y = slotY + (bookSlotHeight - small.bottom) / 2;
    return {x, y, x + small.right, y + small.bottom};
}

int BookPageAt(int x, int y) {
    // Tested before dividing, because a point just left of the grid would otherwise truncate to
    // column 0.
    if (x < bookLeft || y < bookTop) return 0;
    const int column = (x - bookLeft) / bookSlotWidth, row = (y - bookTop) / bookSlotHeight;
    if (column >= bookColumns || row >= bookRows) return 0;
    const int page = row * bookColumns + column + 1;
    // The slot is only a candidate; the margin around its card yields 0.
    return BookCardRect(page).Contains(x, y) ? page : 0;
}
