#pragma once

#include <windows.h>

#include "app/CAppWindow.h"

struct IDirectDraw;

// The main window. Full screen, it switches the display to width x height at 32 bits per
// pixel once the window exists (imaging/DisplayMode.h) and covers the whole screen; where
// the switch fails the screen keeps its mode and the game's picture is scaled into it
// (imaging/CPresentation.h). Windowed, it is a normal window with a caption, sized to show
// the whole picture on the work area, and the display mode is never touched. The previous
// mode comes back when the object is destroyed.
class CFullScreenWindow : public CAppWindow {
public:
    // Same arguments as CAppWindow; the window starts full screen. The display switch
    // may fail (it is logged); the window is made either way.
    CFullScreenWindow(WNDPROC windowProc, const char* className, const char* title,
                      HINSTANCE instance, int showCommand, int largeIcon, int smallIcon,
                      int width, int height, DWORD style, const char* acceleratorName);
    // The same, starting as *windowedChoice says (read once the window exists, as its
    // creation loads the options): 0 full screen, 1 windowed.
    CFullScreenWindow(WNDPROC windowProc, const char* className, const char* title,
                      HINSTANCE instance, int showCommand, int largeIcon, int smallIcon,
                      int width, int height, DWORD style, const char* acceleratorName,
                      const int* windowedChoice);
    ~CFullScreenWindow() override;

    // 1 when the display is now width x height x 32, 0 after a logged failure. An
    // interface obtained before a later step failed stays in directDraw.
    int EnterDisplayMode(HWND window, int width, int height);
    // Puts the earlier mode back and releases the interface; keeps the interface
    // when the restore fails. Always 0.
    int LeaveDisplayMode();
    // Brings the full-screen window back when the platform took it from the player:
    // restored from minimised, in front over the whole screen, and, when the display
    // switch had worked and the display is no longer in the game's mode, switched again.
    // Returns 1 when there was something to bring back, 0 when the window was as it
    // should be (a normal window is always left to the player).
    int RestoreFullScreen();

    // Full screen: borderless, the display mode switched to the game's size, and the
    // window over the whole screen in whatever mode it ends up in.
    void ShowFullScreen();
    // A normal window with a caption, movable and minimisable, centred on the work area
    // and as large as fits there; the display goes back to its own mode first.
    void ShowWindowed();
    // Sizes the borderless window to the monitor it is on.
    void CoverScreen();

    IDirectDraw* directDraw;
    // 1 while shown as a normal window.
    int windowed;
    // 1 while the display is in the mode the last switch asked for.
    int modeSwitched;

private:
    void SetStyle(DWORD style);
};
