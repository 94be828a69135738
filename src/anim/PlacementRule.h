#pragma once

// Whether a dropped piece is taken by its hole. The usual rule: the pointer is over the
// piece's own hole (the front-most hole whose box holds it) and the lifted sprite lies
// within kPlaceTolerance of its place in x and in y. The helping hand, a parent's
// choice for the smallest players, adds two more: anywhere over an opaque pixel of the
// own hole takes the piece, whatever the offset, and a piece dropped nearer to its place
// than its own width slides into it.
struct DropFacts {
    // The front-most hole whose box strictly holds the pointer is the piece's own.
    bool overOwnHoleBox;
    // The pointer is on an opaque pixel of the piece's own hole (in front or not).
    bool overOwnHoleShape;
    // The lifted sprite's position less the placement reference offset, minus the
    // hole's position.
    int dx, dy;
    // Of the lifted sprite.
    int pieceWidth;
};

enum DropResult {
    DropReturns = 0,  // back where it lay
    DropPlaces = 1,   // into its hole at once
    DropSlides = 2,   // glides into its hole, then is placed
};

// The differences in x and y must be strictly below this.
const int kPlaceTolerance = 20;

DropResult JudgeDrop(const DropFacts& facts, bool helpingHand);
