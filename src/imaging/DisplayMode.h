#pragma once

// The full-screen main window: once the window exists it takes exclusive use of the
// display through DirectDraw and sets width x height at 32 bits per pixel; the
// previous mode comes back when the object is destroyed. DirectDraw does nothing
// else here: all drawing goes through GDI.

#include <windows.h>

#include "app/CAppWindow.h"

struct IDirectDraw;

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

    IDirectDraw* directDraw;
};
