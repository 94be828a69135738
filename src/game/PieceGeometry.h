#pragma once

// How a piece's outline sits in its four images, and the board areas the layouts keep
// to. Shared by the game's tests and the content generator; no platform header.
//
// Loose image: outline at (14, 7), room for a soft shadow right and below.
// Lifted image: outline at (0, 0), an opaque shadow of liftedShadow pixels right and
// below. Resting hidden at loose + (14, 7), it covers the loose piece's shape exactly.
// Hole and placed images: outline at (10, 9), so that a lifted piece held right over
// its hole lies in the middle of the placement window. The first piece of a page is
// special: its hole and placed images are the whole page picture (the card, whose box
// starts at that hole's position), with the other holes left open.

#include "game/ScreenLayout.h"

struct PieceSize {
    int width, height;
};

// The letter that starts each of a piece's four file names (b001.dat ...), in the
// catalogue's set order: loose, hole, placed, lifted.
const char pieceSetLetters[] = "bhio";

const int looseOutlineX = 14, looseOutlineY = 7;
const int loosePadRight = 8, loosePadBottom = 9;
const int liftedShadow = 6;
const int holeOutlineX = 10, holeOutlineY = 9;
const int holePadRight = 10, holePadBottom = 9;

// Every page picture (card) is one size: its box, shadow included, starts at the page's
// first hole. Pages 1 and 2 have fixed holes that leave the card no common place with
// each other, so page 2's card lies at (333, 56) and every other page's at (304, 68).
const int cardWidth = 450, cardHeight = 620;
const int cardLeft = 304, cardTop = 68;
// Inside the box: the card ends cardShadowSize short of it, right and below; within the card a
// frame of cardFrameSize pixels surrounds the picture, whose corners are rounded by
// cardPictureRadius.
const int cardShadowSize = 6, cardFrameSize = 6, cardPictureRadius = 8;

inline PieceSize LooseImageSize(int w, int h) {
    return {w + looseOutlineX + loosePadRight, h + looseOutlineY + loosePadBottom};
}
inline PieceSize LiftedImageSize(int w, int h) {
    return {w + liftedShadow, h + liftedShadow};
}
// Hole and placed images of any piece but the first of its page.
inline PieceSize HoleImageSize(int w, int h) {
    return {w + holeOutlineX + holePadRight, h + holeOutlineY + holePadBottom};
}
// Hole and placed images of the first piece of a page: the whole card.
inline PieceSize CardImageSize() { return {cardWidth, cardHeight}; }

// Whether the pixel (x, y) of a card whose box starts at (left, top) is the picture's
// own: inside the frame and its rounded corners, a pixel clear of the frame's soft edge.
inline bool InCardPicture(int x, int y, int left, int top) {
    const int x0 = left + cardFrameSize, y0 = top + cardFrameSize;
    const int x1 = left + cardWidth - cardShadowSize - cardFrameSize, y1 = top + cardHeight - cardShadowSize - cardFrameSize;
    if (x < x0 + 1 || y < y0 + 1 || x >= x1 - 1 || y >= y1 - 1) return false;
    const double r = cardPictureRadius, px = x + 0.5, py = y + 0.5;
    const double cx = px < x0 + r ? x0 + r : px > x1 - r ? x1 - r : px;
    const double cy = py < y0 + r ? y0 + r : py > y1 - r ? y1 - r : py;
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= (r - 1.5) * (r - 1.5);
}
