#pragma once

#include <windows.h>

class CDIBImage;

// A button asking to be pressed: from a given moment on a golden glow swells around it
// and its face lights up a little, kPulses times, and then it rests for good. It is drawn into
// the board picture under and around the button's window; whoever draws that picture
// redraws Area() whenever Step reports a change. Time is given by the caller
// (milliseconds), so any moment can be tested.
class CButtonPulse {
public:
    static constexpr int kPulses = 3;
    // One pulse: it swells and fades over kSwell, then the button rests until the next.
    static constexpr DWORD kSwell = 600;
    static constexpr DWORD kPeriod = 900;
    static constexpr int kSteps = 16;  // strengths from 0 (plain) to kSteps
    static constexpr int kHalo = 14;   // how far the glow reaches beyond the button

    // The button at `button` pulses from `at` on; one already pulsing stops first.
    void Start(const RECT& button, DWORD at);
    // Moves on to `now`; true when the look changed, so Area() must be redrawn. Once the
    // last pulse is over it is idle and does nothing at all.
    bool Step(DWORD now);
    // Stops at once; true when it was showing a glow, so Area() must be redrawn.
    bool End();

    // Waiting for its start or pulsing.
    bool IsActive() const { return active; }
    int Strength() const { return strength; }
    // The strength at a time after the start, 0 before it and after the last pulse.
    static int StrengthAt(DWORD sinceStart);
    // The button and its glow.
    RECT Area() const;
    // The glow at its present strength, within clip when given.
    void Draw(CDIBImage* destination, const RECT* clip) const;

private:
    RECT button = {0, 0, 0, 0};
    DWORD start = 0;
    bool active = false;
    int strength = 0;
};
