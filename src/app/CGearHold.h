#pragma once

#include <windows.h>

#include "app/CHoldTimer.h"

// The hold on the About picture's gear, worked out on pointer positions and times alone:
// a press on the gear starts it, letting go or sliding off the gear ends it, and it
// completes once, CHoldTimer::kHoldMs after the press. Positions are in the picture as
// shown, width x height pixels large (the picture may be scaled).
class CGearHold {
public:
    // True when the press is on the gear: the hold has begun.
    bool Press(int x, int y, int width, int height, DWORD now);
    void Move(int x, int y, int width, int height);
    void Release();
    bool IsHeld() const { return held; }
    // True exactly once, on the tick that finds the gear held long enough.
    bool Tick(DWORD now);

private:
    bool held = false;
    CHoldTimer timer;
};
