/*
 * Measures a hold from the first Update that finds it held.
 */
#include "app/CHoldTimer.h"

bool CHoldTimer::Update(bool nowHeld, DWORD now) {
    if (!nowHeld) {
        Reset();
        return false;
    }
    if (!held) {
        held = true;
        since = now;
    }
    // Unsigned subtraction survives the wrap of the tick count: from 0xFFFFFF00 to 0x00000100 is
    // 512 ms.
    if (done || now - since < kHoldMs) return false;
    done = true;
    return true;
}

double CHoldTimer::Progress(DWORD now) const {
    if (!held) return 0;
    if (done) return 1;
    const double p = static_cast<double>(now - since) / kHoldMs;
    return p < 1 ? p : 1;
}
