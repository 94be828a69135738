#include "anim/CHoldRing.h"

#include <algorithm>
#include <cmath>

#include "anim/OverlayPaint.h"

namespace {

// Signed distance from (px, py) to the edge of a rounded rectangle centred at the
// origin with half sizes hx, hy and corner radius r: negative inside.
double RoundedRectDistance(double px, double py, double hx, double hy, double r) {
    const double qx = std::fabs(px) - (hx - r), qy = std::fabs(py) - (hy - r);
    const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

}  // namespace

void CHoldRing::Show(const RECT& around, double amount) {
    button = around;
    progress = std::min(std::max(amount, 0.0), 1.0);
    shown = true;
}

RECT CHoldRing::Bounds() const {
    if (!shown) return RECT{0, 0, 0, 0};
    const int out = kGap + kThickness;
    return RECT{button.left - out, button.top - out, button.right + out, button.bottom + out};
}

int CHoldRing::Part(int x, int y) const {
    if (!shown) return 0;
    const double pi = 3.14159265358979323846;
    const double cx = (button.left + button.right) / 2.0, cy = (button.top + button.bottom) / 2.0;
    const double hx = (button.right - button.left) / 2.0 + kGap + kThickness;
    const double hy = (button.bottom - button.top) / 2.0 + kGap + kThickness;
    const double px = x + 0.5 - cx, py = y + 0.5 - cy;
    const double d = RoundedRectDistance(px, py, hx, hy, kCorner + kGap + kThickness);
    if (d > 0 || d <= -kThickness) return 0;
    // Clockwise from straight up: 0 at the top middle, growing to 1 all the way round.
    double turn = std::atan2(px, -py) / (2 * pi);
    if (turn < 0) turn += 1;
    return turn < progress ? 2 : 1;
}

void CHoldRing::Draw(CDIBImage* destination, const RECT* clip) const {
    if (!shown) return;
    const RECT b = Bounds();
    for (int y = b.top; y < b.bottom; ++y) {
        for (int x = b.left; x < b.right; ++x) {
            const int part = Part(x, y);
            if (part == 2) MixPixel(destination, clip, x, y, kFill, 256);
            if (part == 1) MixPixel(destination, clip, x, y, kTrack, 110);
        }
    }
}
