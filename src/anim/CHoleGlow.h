#pragma once

#include <windows.h>

#include <vector>

class CDIBImage;
class CSprite;

// The hint a piece gets after missing its hole: a soft outline around the hole's shape
// that pulses gently while the piece is in the hand. It only paints: nothing moves or
// is placed by it. Time is given by the caller (ms), so a step can be tested at any
// moment; the view recomposes Bounds() whenever Step reports a new look.
class CHoleGlow {
public:
    // How far the outline reaches outside the shape, in pixels.
    static const int kReach = 4;
    // One pulse, dim to bright and back.
    static const DWORD kPeriod = 1200;
    // The distinct brightnesses of a pulse.
    static const int kLevels = 8;
    static const unsigned kColour = 0xFFE040;

    // Around the opaque pixels of hole (as it is drawn, mirrored or not), from now.
    void Start(const CSprite& hole, DWORD now);
    void Stop() { on = false; }
    bool IsOn() const { return on; }
    // The area the outline covers; empty while off.
    RECT Bounds() const;
    // True when the brightness at now differs from the one drawn last.
    bool Step(DWORD now);
    int Level() const { return level; }
    static int LevelAt(DWORD elapsed);
    // Paints the outline at its present brightness, within clip when given.
    void Draw(CDIBImage* destination, const RECT* clip) const;
    // Points the outline paints (for tests): board coordinates.
    size_t DotCount() const { return dots.size(); }
    bool Paints(int x, int y) const;

private:
    struct Dot {
        int x, y;
        int weight;  // 1 to 256
    };
    std::vector<Dot> dots;
    RECT bounds = {0, 0, 0, 0};
    DWORD start = 0;
    int level = 0;
    bool on = false;
};
