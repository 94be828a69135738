#pragma once

// Window-procedure replacement for the picture buttons. Each button window gets a
// record that installs one of two replacement procedures and keeps the procedure it
// replaced; the replacement finds its record through a map from window handle.

#include <windows.h>

#include <map>

#include "game/ids/ButtonCounts.h"

class CButtonSubclass {
public:
    virtual LRESULT CallPrevious(UINT message, WPARAM wParam, LPARAM lParam);
    // Unhooks when still hooked.
    virtual ~CButtonSubclass();
    // A window: hooks it (unhooking the one held before). Null: unhooks. Returns 1.
    virtual int Hook(HWND window) = 0;

    HWND hwnd = nullptr;
    WNDPROC previous = nullptr;

protected:
    using Map = std::map<HWND, CButtonSubclass*>;
    int HookWith(HWND window, WNDPROC procedure, Map& map);
    void Unhook(Map& map);
};

// Board buttons: arrow cursor, and a repaint on every move while the left button
// is held, so the face follows the pushed state the standard button keeps.
class CTrackingButtonSubclass : public CButtonSubclass {
public:
    ~CTrackingButtonSubclass() override;
    int Hook(HWND window) override;
};

// The title's play button: arrow cursor only.
class CPlainButtonSubclass : public CButtonSubclass {
public:
    ~CPlainButtonSubclass() override;
    int Hook(HWND window) override;
};

// Invariant: a window has TrackingButtonProc (PlainButtonProc) installed exactly
// while its handle is a key of trackingButtonMap() (plainButtonMap()), mapped to the
// record that installed it. Only CButtonSubclass::HookWith and Unhook change the
// maps, and they change the window procedure in the same step; a window that is
// destroyed while hooked is unhooked on its WM_NCDESTROY.
// Each made on first use (app/Globals.cpp makes them in their place among the global
// objects, before the records).
std::map<HWND, CButtonSubclass*>& trackingButtonMap();
std::map<HWND, CButtonSubclass*>& plainButtonMap();

// The cursor every button window shows (the game's arrow), set once the game has
// loaded its cursors; until then a button shows none.
void SetButtonCursor(HCURSOR arrow);

// Record i serves button i of its group; there is one record for each button of the
// board's group (tracking) and of the title's (plain). Built after the maps and torn
// down before them, as the records' destructors unhook and so still use the maps: each
// array is made on first use, which app/Globals.cpp makes right after the maps'.
CTrackingButtonSubclass* trackingSubclasses();  // boardButtonCount of them
CPlainButtonSubclass* plainSubclasses();        // titleButtonCount of them

// Defined right after the records, so it is torn down just before them: from then on
// ButtonSubclassesAlive is false and the button groups, which outlive the records, no
// longer reach into destroyed records.
class CButtonSubclassesEnd {
public:
    ~CButtonSubclassesEnd();
};
bool ButtonSubclassesAlive();

LRESULT CALLBACK PlainButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK TrackingButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
