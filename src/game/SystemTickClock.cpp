/*
 * Feeds GetTickCount, which wraps after about 49.7 days, through one shared clock.
 */
#include "game/SystemTickClock.h"

#include <windows.h>

uint32_t CSystemTickClock::Now() { return GetTickCount(); }

CSystemTickClock& CSystemTickClock::Instance() {
    static CSystemTickClock clock;
    return clock;
}
