#pragma once

#include <windows.h>

// A press that acts only once it has been held for kHoldMs: fed on every tick with
// whether it is held and the time (ms, from the caller), it reports the one moment the
// hold completes. It must be let go before it can complete again.
class CHoldTimer {
public:
    static const DWORD kHoldMs = 2000;

    // True exactly on the tick the hold reaches kHoldMs.
    bool Update(bool held, DWORD now);
    // 0 while not held, rising to 1 when the hold completes (and 1 until let go).
    double Progress(DWORD now) const;
    bool IsHeld() const { return held; }
    void Reset() { held = done = false; }

private:
    bool held = false;
    bool done = false;
    DWORD since = 0;
};
