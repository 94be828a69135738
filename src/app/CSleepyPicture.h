#pragma once

#include <windows.h>

#include "app/CLetterGesture.h"
#include "game/CBedtime.h"

// Bedtime's sleepy picture: the night scene with its words in the player's language,
// a modal picture dialog with no button over the middle of the game's picture. It fades
// in over what the main window shows there (taken once, as it opens) at the bedtime
// clock's opacity, and ends by itself when the clock says the game ends. The only way
// out before that is the parent's gesture: Ctrl+Shift held and P A R E N T typed.
class CSleepyPicture {
public:
    explicit CSleepyPicture(CBedtime& clock) : bedtime(clock) {}
    ~CSleepyPicture();
    CSleepyPicture(const CSleepyPicture&) = delete;
    CSleepyPicture& operator=(const CSleepyPicture&) = delete;

    // Shows it over owner until the clock ends the game (BedtimeQuit) or a parent wakes
    // it (BedtimeWake). When it cannot be shown at all the game ends as it would after it.
    BedtimeAction Run(HWND owner);

    // A key went down while it shows, with the modifiers as given: BedtimeWake when that
    // completed the parent's word and the clock gave more time, else BedtimeNone.
    BedtimeAction OnKey(unsigned key, bool ctrl, bool shift);
    // One tick of its timer: BedtimeQuit once the sleepy time is over, else BedtimeNone.
    BedtimeAction OnTick() { return bedtime.Poll() == BedtimeQuit ? BedtimeQuit : BedtimeNone; }

    // The dialog's timer: the fade moves on and the clock is asked at every tick.
    static const UINT_PTR kTimerId = 0x5A5A;
    static const UINT kTickMs = 40;

private:
    static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR OnMessage(HWND dialog, UINT message, WPARAM wParam);
    // Placed on the game's picture; what lies under it and the picture itself are kept.
    void OnInit(HWND dialog);
    void Paint(HWND dialog, HDC dc);
    void Release();

    CBedtime& bedtime;
    CLetterGesture word{"PARENT"};
    HBITMAP behind = nullptr;   // the main window's pixels under the dialog, its size
    HBITMAP picture = nullptr;  // the scene with its words, at the game's own size
    int shownOpacity = -1;      // what the last paint showed
};
