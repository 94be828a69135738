#pragma once

#include <windows.h>

#include "app/CAppWindow.h"

struct IDirectDraw;

// The full-screen main window: once the window exists it switches the display to
// width x height at 32 bits per pixel (imaging/DisplayMode.h); the previous mode comes
// back when the object is destroyed.
class CFullScreenWindow : public CAppWindow {
public:
    // Same arguments as CAppWindow. The display switch may fail (it is logged); the
    // window is made either way.
    CFullScreenWindow(WNDPROC windowProc, const char* className, const char* title,
                      HINSTANCE instance, int showCommand, int largeIcon, int smallIcon,
                      int width, int height, DWORD style, const char* acceleratorName);
    ~CFullScreenWindow() override;

    // 1 when the display is now width x height x 32, 0 after a logged failure. An
    // interface obtained before a later step failed stays in directDraw.
    int EnterDisplayMode(HWND window, int width, int height);
    // Puts the earlier mode back and releases the interface; keeps the interface
    // when the restore fails. Always 0.
    int LeaveDisplayMode();
    // Brings the window back when the platform took it from the player: restored from
    // minimised, in front at (0, 0) with its full size, and, when the display switch had
    // worked and the display is no longer in the game's mode, switched again. Returns 1
    // when there was something to bring back, 0 when the window was as it should be.
    int RestoreFullScreen();

    IDirectDraw* directDraw;
};
