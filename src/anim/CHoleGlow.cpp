#include "anim/CHoleGlow.h"

#include <cmath>

#include "anim/OverlayPaint.h"
#include "sprites/CSprite.h"

void CHoleGlow::Start(const CSprite& hole, DWORD now) {
    dots.clear();
    const int w = hole.GetWidth(), h = hole.GetHeight();
    const int gw = w + 2 * kReach, gh = h + 2 * kReach;
    // Distance (in steps to any of the eight neighbours) of every point of the grid
    // from the nearest opaque pixel, up to kReach; 0 on the shape itself.
    const int beyond = kReach + 1;
    std::vector<int> distance(static_cast<size_t>(gw) * gh, beyond);
    std::vector<int> frontier;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int32_t colour = CSprite::kTransparent;
            const int read = hole.IsMirrored() ? hole.GetMirroredPixel(x, y, colour)
                                               : hole.GetPixel(x, y, colour);
            if (read && colour != CSprite::kTransparent) {
                const int at = (y + kReach) * gw + x + kReach;
                distance[at] = 0;
                frontier.push_back(at);
            }
        }
    }
    for (int step = 1; step <= kReach && !frontier.empty(); ++step) {
        std::vector<int> next;
        for (int at : frontier) {
            const int fx = at % gw, fy = at / gw;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = fx + dx, ny = fy + dy;
                    if (nx < 0 || ny < 0 || nx >= gw || ny >= gh) continue;
                    int& d = distance[ny * gw + nx];
                    if (d == beyond) {
                        d = step;
                        next.push_back(ny * gw + nx);
                    }
                }
            }
        }
        frontier.swap(next);
    }
    const int left = hole.GetX() - kReach, top = hole.GetY() - kReach;
    for (int y = 0; y < gh; ++y) {
        for (int x = 0; x < gw; ++x) {
            const int d = distance[y * gw + x];
            int weight = 0;
            if (d >= 1 && d <= kReach) {
                weight = 256 * (kReach + 1 - d) / kReach;  // softer further out
            } else if (d == 0) {
                // The shape's own rim: an opaque pixel next to one that is not.
                const bool rim = (x > 0 && distance[y * gw + x - 1] > 0) ||
                                 (x + 1 < gw && distance[y * gw + x + 1] > 0) ||
                                 (y > 0 && distance[(y - 1) * gw + x] > 0) ||
                                 (y + 1 < gh && distance[(y + 1) * gw + x] > 0);
                if (rim) weight = 256;
            }
            if (weight > 0) dots.push_back(Dot{left + x, top + y, weight > 256 ? 256 : weight});
        }
    }
    bounds = RECT{left, top, left + gw, top + gh};
    start = now;
    level = LevelAt(0);
    on = !dots.empty();
}

RECT CHoleGlow::Bounds() const { return on ? bounds : RECT{0, 0, 0, 0}; }

int CHoleGlow::LevelAt(DWORD elapsed) {
    const double pi = 3.14159265358979323846;
    const double phase = (elapsed % kPeriod) / static_cast<double>(kPeriod);
    // Starts at its dimmest, so the glow rises gently when the piece is lifted.
    const double brightness = 0.5 - 0.5 * std::cos(2 * pi * phase);
    return static_cast<int>(std::lround(brightness * (kLevels - 1)));
}

bool CHoleGlow::Step(DWORD now) {
    if (!on) return false;
    const int next = LevelAt(now - start);
    if (next == level) return false;
    level = next;
    return true;
}

bool CHoleGlow::Paints(int x, int y) const {
    for (const Dot& d : dots)
        if (d.x == x && d.y == y) return true;
    return false;
}

void CHoleGlow::Draw(CDIBImage* destination, const RECT* clip) const {
    if (!on) return;
    // Never quite gone at the dim end of a pulse, never quite opaque at the bright one.
    const int strength = 110 + level * 120 / (kLevels - 1);
    for (const Dot& d : dots) MixPixel(destination, clip, d.x, d.y, kColour, d.weight * strength / 256);
}
