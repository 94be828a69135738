/*
 * Derives a slide's position from the given time alone, so steps may be skipped.
 */
#include "anim/CPieceSlide.h"

#include <cmath>

void CPieceSlide::Start(int which, POINT a, POINT b, DWORD now) {
    piece = which;
    from = a;
    to = b;
    start = now;
}

POINT CPieceSlide::At(DWORD now) const {
    if (Arrived(now)) return to;
    const double t = static_cast<double>(now - start) / kDuration;
    // Slows towards the end: at half the time 1 - 0.5 * 0.5 = 0.75 of the way is done.
    const double eased = 1 - (1 - t) * (1 - t);
    return POINT{from.x + static_cast<LONG>(std::lround((to.x - from.x) * eased)),
                 from.y + static_cast<LONG>(std::lround((to.y - from.y) * eased))};
}
