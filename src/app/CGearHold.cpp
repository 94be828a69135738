/*
 * Runs a hold timer only while the pointer stays on the gear; a completed hold releases itself, so
 * later ticks report nothing until a new Press.
 */
#include "app/CGearHold.h"

#include "game/GrownUpsLayout.h"

bool CGearHold::Press(int x, int y, int width, int height, DWORD now) {
    timer.Reset();
    held = AboutGearAt(x, y, width, height);
    // Starts the clock at the press itself, not at the next tick.
    if (held) timer.Update(true, now);
    return held;
}

void CGearHold::Move(int x, int y, int width, int height) {
    if (held && !AboutGearAt(x, y, width, height)) Release();
}

void CGearHold::Release() {
    held = false;
    timer.Reset();
}

bool CGearHold::Tick(DWORD now) {
    if (!held || !timer.Update(true, now)) return false;
    Release();
    return true;
}
