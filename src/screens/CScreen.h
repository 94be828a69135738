#pragma once

#include <windows.h>

// One screen of the game behind the interface the controller talks to: it paints,
// creates and destroys its button windows and draws its owner-drawn buttons.
class CScreen {
public:
    virtual ~CScreen() {}
    // The screen has just become current: load what it shows.
    virtual void Enter(HWND window) = 0;
    // Draw the whole screen.
    virtual void Paint(HDC dc) = 0;
    // Create the screen's button windows as children of the main window.
    virtual void CreateControls(HWND window) = 0;
    virtual void DestroyControls() = 0;
    // Draw one owner-drawn button.
    virtual void DrawItem(const DRAWITEMSTRUCT* item, int id) = 0;
};
