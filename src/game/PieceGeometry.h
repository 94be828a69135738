#pragma once

// How a piece's outline sits in its four images, and the board areas the layouts keep
// to. Shared by the game's tests and the content generator; no platform header.
//
// Loose image: outline at (14, 7), room for a soft shadow right and below.
// Lifted image: outline at (0, 0), an opaque shadow of liftedShadow pixels right and
// below. Resting hidden at loose + (14, 7), it covers the loose piece's shape exactly.
// Hole and placed images: outline at (10, 9), so that a lifted piece held right over
// its hole lies in the middle of the placement window. The first piece of a page is
// special: its hole and placed images are the whole page picture, from the hole's
// position to the card's right and bottom edges, with the other holes left open.

#include "game/ScreenLayout.h"

struct PieceSize {
    int width, height;
};

const int looseOutlineX = 14, looseOutlineY = 7;
const int loosePadRight = 8, loosePadBottom = 9;
const int liftedShadow = 6;
const int holeOutlineX = 10, holeOutlineY = 9;
const int holePadRight = 10, holePadBottom = 9;

// The board's picture area (loose pieces stay clear of it and of the button bar,
// buttonBarTop in game/ScreenLayout.h).
const int pictureLeft = 284, pictureTop = 34, pictureRight = 752, pictureBottom = 690;
// Every page picture (card) ends here; it starts at its first hole's position.
const int cardRight = 744, cardBottom = 684;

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
// Hole and placed images of the first piece of a page whose first hole is at (x, y).
inline PieceSize CardImageSize(int holeX, int holeY) {
    return {cardRight - holeX, cardBottom - holeY};
}
