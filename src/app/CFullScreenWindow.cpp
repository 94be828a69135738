/*
 * Moves one window between two states, full screen and windowed, recorded in windowed and
 * modeSwitched. The mode switch goes through directDraw, which the free functions of the same
 * names work on. Both states are built from the size kept in create, so they can be entered in
 * either order and repeatedly. In full screen the order is style, mode, then CoverScreen, because
 * the monitor's rectangle depends on the mode; windowed, the mode goes back before the work area
 * is measured.
 */
#include "app/CFullScreenWindow.h"

#include "app/OwnedDialog.h"
#include "base/Log.h"
#include "base/ScreenScale.h"
#include "imaging/DisplayMode.h"

namespace {

const DWORD kWindowedStyle = WS_OVERLAPPEDWINDOW;

// GetMonitorInfoA needs cbSize set beforehand. A window that lies on no monitor gets the primary
// one.
MONITORINFO MonitorOf(HWND window) {
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &info);
    return info;
}

}  // namespace

CFullScreenWindow::CFullScreenWindow(WNDPROC windowProc, const char* className,
                                     const char* title, HINSTANCE instance, int showCommand,
                                     int largeIcon, int smallIcon, int width, int height,
                                     DWORD style, const char* acceleratorName)
    : CAppWindow(windowProc, className, title, instance, showCommand, largeIcon, smallIcon, width,
                 height, style, acceleratorName),
      directDraw(nullptr),
      windowed(0),
      modeSwitched(0) {
    modeSwitched = EnterDisplayMode(hwnd, width, height);
}

CFullScreenWindow::CFullScreenWindow(WNDPROC windowProc, const char* className,
                                     const char* title, HINSTANCE instance, int showCommand,
                                     int largeIcon, int smallIcon, int width, int height,
                                     DWORD style, const char* acceleratorName,
                                     const int* windowedChoice)
    : CAppWindow(windowProc, className, title, instance, showCommand, largeIcon, smallIcon, width,
                 height, style, acceleratorName),
      directDraw(nullptr),
      windowed(0),
      modeSwitched(0) {
    // A null windowedChoice means full screen.
    if (windowedChoice && *windowedChoice) ShowWindowed();
    else ShowFullScreen();
}

CFullScreenWindow::~CFullScreenWindow() { LeaveDisplayMode(); }

int CFullScreenWindow::EnterDisplayMode(HWND window, int width, int height) {
    // The leading :: is needed: the member of the same name hides the free function.
    return ::EnterDisplayMode(directDraw, window, width, height);
}

int CFullScreenWindow::LeaveDisplayMode() { return ::LeaveDisplayMode(directDraw); }

int CFullScreenWindow::RestoreFullScreen() {
    if (!hwnd || windowed) return 0;
    const bool minimised = IsIconic(hwnd) != 0;
    // Only a switch that worked can be lost: where it failed, the game runs scaled in the
    // desktop's mode, and asking again would only fail again.
    const bool modeLost =
        directDraw && modeSwitched && !DisplayModeIs(create.width, create.height, 32);
    if (!minimised && !modeLost) return 0;
    LogMessage("CFullScreenWindow::RestoreFullScreen: minimised %d, mode lost %d", minimised ? 1 : 0,
               modeLost ? 1 : 0);
    if (minimised) ShowWindow(hwnd, SW_RESTORE);
    if (modeLost) {
        LeaveDisplayMode();
        // If this switch fails, modeSwitched becomes 0, and the next call no longer takes the mode
        // for lost.
        modeSwitched = EnterDisplayMode(hwnd, create.width, create.height);
    }
    CoverScreen();
    // Shown without being activated, since the activation below may belong to a dialog instead.
    ShowWindow(hwnd, SW_SHOWNA);
    // An open dialog stays in front of the board it belongs to.
    HWND front = OwnedDialogOf(hwnd);
    if (!front || !IsWindowVisible(front)) front = hwnd;
    SetWindowPos(front, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(front);
    return 1;
}

// Carries WS_VISIBLE over, as the styles passed in need not hold it and replacing the whole value
// would lose it. The new frame takes effect only with SWP_FRAMECHANGED, which both callers pass to
// SetWindowPos afterwards.
void CFullScreenWindow::SetStyle(DWORD style) {
    if (!hwnd) return;
    const LONG_PTR visible = GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_VISIBLE;
    SetWindowLongPtrA(hwnd, GWL_STYLE, static_cast<LONG_PTR>(style) | visible);
}

void CFullScreenWindow::CoverScreen() {
    if (!hwnd) return;
    // Binding a reference to a member of the returned temporary keeps the whole record alive until
    // the function ends.
    const RECT& r = MonitorOf(hwnd).rcMonitor;
    SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CFullScreenWindow::ShowFullScreen() {
    windowed = 0;
    // An interface kept from a switch that failed before is let go first.
    LeaveDisplayMode();
    SetStyle(create.style);
    // (0, 0) is the primary monitor's corner, so a window dragged elsewhere comes back there
    // before the switch.
    if (hwnd)
        SetWindowPos(hwnd, HWND_TOP, 0, 0, create.width, create.height,
                     SWP_NOACTIVATE | SWP_FRAMECHANGED);
    modeSwitched = EnterDisplayMode(hwnd, create.width, create.height);
    // The game's size when the switch worked; where it failed, the screen as it is,
    // and the picture is scaled into it.
    CoverScreen();
}

void CFullScreenWindow::ShowWindowed() {
    windowed = 1;
    modeSwitched = 0;
    LeaveDisplayMode();
    if (!hwnd) return;
    SetStyle(kWindowedStyle);
    // Grown from an empty rectangle, the frame holds just the borders and caption: edges of -8,
    // -31, 8 and 8 would mean 16 extra pixels across and 39 down.
    RECT frame = {0, 0, 0, 0};
    AdjustWindowRectEx(&frame, kWindowedStyle, FALSE, 0);
    const RECT& work = MonitorOf(hwnd).rcWork;
    const int areaWidth = work.right - work.left, areaHeight = work.bottom - work.top;
    // The result serves as the outer size, frame included. On a work area 1920 wide, a window 816
    // wide is placed (1920 - 816) / 2 = 552 from its left edge.
    const SIZE size = FittedWindowSize(create.width, create.height, areaWidth, areaHeight,
                                       frame.right - frame.left, frame.bottom - frame.top);
    // The exclusive full-screen use may have left the window above every other one.
    SetWindowPos(hwnd, HWND_NOTOPMOST, work.left + (areaWidth - size.cx) / 2,
                 work.top + (areaHeight - size.cy) / 2, size.cx, size.cy,
                 SWP_NOACTIVATE | SWP_FRAMECHANGED);
}
