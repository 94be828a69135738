/*
 * Sorts a press into tap or drag by whether it ever strayed, remembered until the next Press.
 */
#include "anim/CCarryGesture.h"

void CCarryGesture::Press(int x, int y) {
    state = Pressed;
    pressX = x;
    pressY = y;
    strayed = false;
}

bool CCarryGesture::Strayed(int x, int y) const {
    const int dx = x - pressX, dy = y - pressY;
    // Squared distances: 3 across and 4 down gives 25, already a stray.
    return dx * dx + dy * dy >= kTapDistance * kTapDistance;
}

void CCarryGesture::Move(int x, int y) {
    if (state == Pressed && Strayed(x, y)) strayed = true;
}

bool CCarryGesture::Release(int x, int y, bool tapToCarry) {
    if (state != Pressed) return false;
    // The release point itself can still make it a drag.
    Move(x, y);
    if (tapToCarry && !strayed) {
        state = Carrying;
        return true;
    }
    state = Idle;
    return false;
}
