#include "app/CFullScreenWindow.h"

#include "app/OwnedDialog.h"
#include "base/Log.h"
#include "imaging/DisplayMode.h"

CFullScreenWindow::CFullScreenWindow(WNDPROC windowProc, const char* className,
                                     const char* title, HINSTANCE instance, int showCommand,
                                     int largeIcon, int smallIcon, int width, int height,
                                     DWORD style, const char* acceleratorName)
    : CAppWindow(windowProc, className, title, instance, showCommand, largeIcon, smallIcon, width,
                 height, style, acceleratorName),
      directDraw(nullptr) {
    EnterDisplayMode(hwnd, width, height);
}

CFullScreenWindow::~CFullScreenWindow() { LeaveDisplayMode(); }

int CFullScreenWindow::EnterDisplayMode(HWND window, int width, int height) {
    return ::EnterDisplayMode(directDraw, window, width, height);
}

int CFullScreenWindow::LeaveDisplayMode() { return ::LeaveDisplayMode(directDraw); }

int CFullScreenWindow::RestoreFullScreen() {
    if (!hwnd) return 0;
    const bool minimised = IsIconic(hwnd) != 0;
    // Without an interface the switch never worked: the game runs in the desktop's mode.
    const bool modeLost = directDraw && !DisplayModeIs(create.width, create.height, 32);
    if (!minimised && !modeLost) return 0;
    LogMessage("CFullScreenWindow::RestoreFullScreen: minimised %d, mode lost %d", minimised ? 1 : 0,
               modeLost ? 1 : 0);
    if (minimised) ShowWindow(hwnd, SW_RESTORE);
    if (modeLost) {
        LeaveDisplayMode();
        EnterDisplayMode(hwnd, create.width, create.height);
    }
    SetWindowPos(hwnd, nullptr, 0, 0, create.width, create.height,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // An open dialog stays in front of the board it belongs to.
    HWND front = OwnedDialogOf(hwnd);
    if (!front || !IsWindowVisible(front)) front = hwnd;
    SetWindowPos(front, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(front);
    return 1;
}
