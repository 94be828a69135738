#pragma once

// The content of the 30 pages as plain numbers, shared by the game and the content
// generator (which draws the pictures to these sizes). Free of any platform header.

#include "game/ids/PageCount.h"

const int piecesOnPages = 225;    // pieces 0 to 224 belong to the pages
const int pieceNumberCount = 232;  // every piece number has its four files

// One piece: where its loose image lies, where its hole lies, and the size of the
// piece's outline (its shape's bounding box), from which every image size follows
// (PieceGeometry.h).
struct PiecePlace {
    int looseX, looseY;
    int holeX, holeY;
    int width, height;
};

extern const PiecePlace piecePlaces[piecesOnPages];

// Pieces of page p (1 to 30) and its first piece number.
int PagePieceCount(int page);
int PageFirstPiece(int page);
