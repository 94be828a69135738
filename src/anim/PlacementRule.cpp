/*
 * Tries the strict rule first, then the two laxer ones if the helping hand is on.
 */
#include "anim/PlacementRule.h"

DropResult JudgeDrop(const DropFacts& f, bool helpingHand) {
    const bool aligned = -kPlaceTolerance < f.dx && f.dx < kPlaceTolerance &&
                         -kPlaceTolerance < f.dy && f.dy < kPlaceTolerance;
    if (f.overOwnHoleBox && aligned) return DropPlaces;
    if (!helpingHand) return DropReturns;
    if (f.overOwnHoleShape) return DropPlaces;
    // Nearer than a piece's width, measured straight from its place.
    const long long d2 = static_cast<long long>(f.dx) * f.dx + static_cast<long long>(f.dy) * f.dy;
    // Comparing squares avoids a root: offsets 30 and 40 give 2500, under 3600 for width 60, so it
    // slides.
    const long long w2 = static_cast<long long>(f.pieceWidth) * f.pieceWidth;
    return d2 < w2 ? DropSlides : DropReturns;
}
