#pragma once

#include <windows.h>

#include "app/CHoldTimer.h"
#include "app/CKeyboardHook.h"
#include "app/CLetterGesture.h"

// The child lock, a parent's choice: while it is on, nothing a child can press leaves
// the game or empties a page. Escape does nothing; Q, Alt+F4 and the quit button, and
// C and the clear button, act only when held for CHoldTimer::kHoldMs, with a ring
// filling around the button meanwhile; a low-level keyboard hook swallows the system
// keys that would switch away. Ctrl+Shift with the letters L O C K turns it on and off.
class CChildLock {
public:
    // The main window's timer that drives the holds while the lock is on.
    static const UINT_PTR kTimerId = 0x4C4B;
    static const UINT kTickMs = 40;

    bool IsOn() const { return on; }
    // Turns the lock on or off: the hook, the ticks and the padlock follow it.
    void Set(HWND window, bool on);
    // A key went down on the main window, with Ctrl and Shift as given. True when the
    // lock takes it: every key typed with Ctrl and Shift held belongs to the word (and
    // the word completed turns the lock over and keeps the choice in the options
    // file); while on, Escape, Q and C act only through their holds.
    bool TakesKey(HWND window, unsigned key, bool ctrl, bool shift);
    // Alt+F4 while on: the close a system key would ask for waits for its hold.
    bool TakesSysKey(unsigned key) const { return on && key == VK_F4; }
    // While on, the quit and clear commands that a click or a key sends do nothing: a
    // completed hold carries them out itself.
    bool Blocks(int command) const;

    // One tick of the holds, with what is held now: the command a hold completed just
    // now (ID_QUIT or ID_CLEAR), or 0.
    int Tick(bool quitHeld, bool clearHeld, DWORD now);
    // The command whose hold is under way (0: none) and how far it has come.
    int HoldingCommand() const;
    double HoldProgress(DWORD now) const;

    // The timer's tick on the main window: reads the keys and buttons held (on the board
    // the buttons too, and the ring follows), and answers as Tick does. Nothing is held
    // while a picture dialog has the window disabled.
    int OnTimer(HWND window, bool onBoard, DWORD now);
    // The run is ending: no more ticks, no hook; the choice stays as it is.
    void Stop(HWND window);

    CKeyboardHook hook;

private:
    void ShowRing(DWORD now);

    bool on = false;
    CHoldTimer quitHold;
    CHoldTimer clearHold;
    CLetterGesture word{"LOCK"};
    bool ringShown = false;
};
