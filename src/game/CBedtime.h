#pragma once

// The bedtime clock: after a chosen time of play the game gets sleepy and then ends.
// Only time while the game is active counts as play. When it is up the caller saves
// the page and fades in the sleepy picture; ten seconds later the game ends the way
// Quit ends it. A parent's gesture in those ten seconds wakes it for ten more minutes.
// Platform-free: the time comes from a clock the caller gives, in milliseconds that
// may wrap round as the system's tick count does.

#include <cstdint>

// Bedtime's lullaby: a tune in the game folder beside the game's own, for the music
// player to play while the sleepy picture shows.
extern const char lullabyTune[];

// The short bedtime of the end-to-end tests: the environment variable names a number of
// seconds that replaces the minutes a parent chose (bedtime off stays off). Players never
// set it.
extern const char testBedtimeVariable[];
// Its text read as whole seconds from 1 to 3600; 0 (no test setting) for anything else.
uint32_t TestBedtimeSeconds(const char* text);

// The millisecond clock the bedtime clock reads.
class CTickClock {
public:
    virtual ~CTickClock() {}
    virtual uint32_t Now() = 0;
};

// What the game is to do now.
enum BedtimeAction {
    BedtimeNone = 0,
    BedtimeSleep,  // the time is up: save the page and start fading in the sleepy picture
    BedtimeWake,   // a parent gave more time: take the sleepy picture away, play on
    BedtimeQuit    // the sleepy picture has shown long enough: end through Quit
};

class CBedtime {
public:
    enum State { Off, Playing, Sleepy, Ended };

    explicit CBedtime(CTickClock& clock);
    virtual ~CBedtime() {}

    // The parent's choice: 0 (off), 10, 20 or 30 minutes, counted from now; any other
    // value is off, so a damaged setting never ends a game early.
    void SetMinutes(int minutes);
    // Any length of play, from now (0 is off): for a test's short bedtime.
    void SetPlayTime(uint32_t milliseconds);
    // Activation: time counts only while the game is the active application.
    void SetActive(bool active);

    // Called often (the idle step); returns BedtimeSleep and BedtimeQuit once each.
    BedtimeAction Poll();
    // A parent's gesture: while sleepy, ten more minutes (BedtimeWake); else nothing.
    BedtimeAction OnParentGesture();

    // The sleepy picture's opacity, 0 to 255, rising over the first kFadeMs of sleep
    // and full once the game is ending; 0 while playing or off.
    int SleepyOpacity();

    State state() const { return current; }
    // Play time left in milliseconds while playing, else 0.
    uint32_t PlayLeft();

    static constexpr uint32_t kSleepyMs = 10000;
    static constexpr uint32_t kFadeMs = 2000;
    static constexpr uint32_t kMoreMs = 10 * 60 * 1000;

private:
    uint32_t PlayedNow();

    CTickClock& clock;
    State current = Off;
    bool active = true;
    uint32_t limit = 0;       // play allowed, ms
    uint32_t played = 0;      // play counted up to `countedFrom`'s last stop
    uint32_t countedFrom = 0; // when the running stretch of active play began
    uint32_t sleepyFrom = 0;  // when the sleepy picture began
};
