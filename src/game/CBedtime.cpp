#include "game/CBedtime.h"

const char lullabyTune[] = "Lullaby.mid";
const char testBedtimeVariable[] = "BRIX_BEDTIME_SECONDS";

uint32_t TestBedtimeSeconds(const char* text) {
    if (!text || !*text) return 0;
    uint32_t seconds = 0;
    for (const char* c = text; *c; ++c) {
        if (*c < '0' || *c > '9') return 0;
        seconds = seconds * 10 + static_cast<uint32_t>(*c - '0');
        if (seconds > 3600) return 0;
    }
    return seconds;
}

CBedtime::CBedtime(CTickClock& tickClock) : clock(tickClock) {}

void CBedtime::SetMinutes(int minutes) {
    const bool chosen = minutes == 10 || minutes == 20 || minutes == 30;
    SetPlayTime(chosen ? static_cast<uint32_t>(minutes) * 60 * 1000 : 0);
}

void CBedtime::SetPlayTime(uint32_t milliseconds) {
    if (current == Ended) return;
    limit = milliseconds;
    played = 0;
    countedFrom = clock.Now();
    current = limit ? Playing : Off;
}

// Differences of wrapping tick counts are right as long as a stretch is under 49 days.
uint32_t CBedtime::PlayedNow() { return active ? played + (clock.Now() - countedFrom) : played; }

void CBedtime::SetActive(bool nowActive) {
    if (nowActive == active) return;
    played = PlayedNow();
    countedFrom = clock.Now();
    active = nowActive;
}

uint32_t CBedtime::PlayLeft() {
    if (current != Playing) return 0;
    const uint32_t done = PlayedNow();
    return done >= limit ? 0 : limit - done;
}

BedtimeAction CBedtime::Poll() {
    if (current == Playing && PlayedNow() >= limit) {
        current = Sleepy;
        sleepyFrom = clock.Now();
        return BedtimeSleep;
    }
    // The sleepy picture's ten seconds run whether or not the game is active.
    if (current == Sleepy && clock.Now() - sleepyFrom >= kSleepyMs) {
        current = Ended;
        return BedtimeQuit;
    }
    return BedtimeNone;
}

BedtimeAction CBedtime::OnParentGesture() {
    if (current != Sleepy) return BedtimeNone;
    // Asleep for good if the ten seconds are over but no one has polled yet.
    if (clock.Now() - sleepyFrom >= kSleepyMs) return BedtimeNone;
    SetPlayTime(kMoreMs);
    return BedtimeWake;
}

int CBedtime::SleepyOpacity() {
    if (current == Ended) return 255;  // it stays while the game ends
    if (current != Sleepy) return 0;
    const uint32_t since = clock.Now() - sleepyFrom;
    return since >= kFadeMs ? 255 : static_cast<int>(since * 255 / kFadeMs);
}
