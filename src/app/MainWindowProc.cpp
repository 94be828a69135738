#include "app/MainWindowProc.h"

#include <tpcshrd.h>
#include <windowsx.h>

#include "anim/CAnimView.h"
#include "app/CAppController.h"
#include "app/CCursorSet.h"
#include "game/ids/Commands.h"
#include "app/Globals.h"
#include "app/TabletGestures.h"

namespace {

BOOL OnCreate(HWND hwnd, LPCREATESTRUCT create) {
    controller.OnCreate(hwnd, create);
    return TRUE;  // the cracker answers 0: go on creating the window
}

void OnDestroy(HWND hwnd) {
    // The view's copies keep the window's device context; it goes before the window.
    view.ReleaseWindowDC();
    ForgetTabletGestures(hwnd);
    PostQuitMessage(0);
}

void OnPaint(HWND hwnd) { controller.OnPaint(hwnd); }

void OnClose(HWND hwnd) { controller.OnClose(hwnd); }

void OnActivateApp(HWND hwnd, BOOL active, DWORD) {
    // Before anything else, so whatever runs next sees the new state.
    appActive = active;
    controller.OnActivateApp(hwnd, active);
}

BOOL OnSetCursor(HWND, HWND, UINT, UINT) {
    controller.cursors->Apply();
    return FALSE;
}

void OnKeyDown(HWND hwnd, UINT key, BOOL, int, UINT) { controller.OnKeyDown(hwnd, key); }

void OnTimer(HWND hwnd, UINT id) { controller.OnTimer(hwnd, id); }

void OnMouseMove(HWND hwnd, int x, int y, UINT) { controller.OnMouseMove(hwnd, x, y); }

void OnLButtonDown(HWND hwnd, BOOL, int x, int y, UINT) { controller.OnLButtonDown(hwnd, x, y); }

void OnLButtonUp(HWND hwnd, int x, int y, UINT) { controller.OnLButtonUp(hwnd, x, y); }

void OnSize(HWND hwnd, UINT state, int width, int height) {
    // A minimised window keeps the scale it had.
    if (state != SIZE_MINIMIZED) controller.OnSize(hwnd, width, height);
}

}  // namespace

LRESULT CALLBACK MainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        HANDLE_MSG(hwnd, WM_CREATE, OnCreate);
        HANDLE_MSG(hwnd, WM_DESTROY, OnDestroy);
        HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
        HANDLE_MSG(hwnd, WM_CLOSE, OnClose);
        HANDLE_MSG(hwnd, WM_ACTIVATEAPP, OnActivateApp);
        HANDLE_MSG(hwnd, WM_SETCURSOR, OnSetCursor);
        HANDLE_MSG(hwnd, WM_KEYDOWN, OnKeyDown);
        HANDLE_MSG(hwnd, WM_MOUSEMOVE, OnMouseMove);
        HANDLE_MSG(hwnd, WM_LBUTTONDOWN, OnLButtonDown);
        HANDLE_MSG(hwnd, WM_LBUTTONUP, OnLButtonUp);
        HANDLE_MSG(hwnd, WM_SIZE, OnSize);
        HANDLE_MSG(hwnd, WM_TIMER, OnTimer);
    case WM_SYSKEYDOWN:
        // Alt+F4 under the child lock closes only through its hold: the default
        // procedure must not see it.
        if (controller.HoldsBackSysKey(static_cast<unsigned>(wParam))) return 0;
        // Alt+Enter (bit 29: Alt is down; bit 30: the key was down already). The default
        // procedure still sees the key: otherwise it takes the Alt let go afterwards for
        // an Alt pressed alone and opens the system menu, which then has the keyboard.
        if (lParam & (1 << 29))
            controller.OnSysKeyDown(hwnd, static_cast<unsigned>(wParam), (lParam & (1 << 30)) != 0);
        return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_SYSCHAR:
        // The character Alt+Enter also makes would only beep: the window has no menu.
        if (wParam == VK_RETURN) return 0;
        return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_TABLET_QUERYSYSTEMGESTURESTATUS:
        // Asked by the tablet services where the window property is not read.
        return tabletGestureFlags;
    // The crackers of these fix a result that is not ours.
    case WM_ERASEBKGND:
        return 1;  // every screen paints all of its area itself
    case WM_DRAWITEM:
        controller.OnDrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam),
                              static_cast<int>(wParam));
        return 1;
    case WM_QUERYENDSESSION:
        controller.OnQueryEndSession(hwnd);
        return TRUE;
    case WM_ENDSESSION:
        controller.OnEndSession(hwnd, wParam != 0);
        return 0;
    case WM_COMMAND:
        // The notification code in the high half is not looked at.
        return controller.OnCommand(hwnd, LOWORD(wParam));
    case UM_CREATECONTROLS_BOARD:
    case UM_CREATECONTROLS_TITLE:
        controller.OnCreateControls(hwnd);
        return 0;
    case UM_FIRSTBOARDPAINT:
        controller.OnFirstBoardPaint(hwnd);
        return 0;
    case UM_RESTOREWINDOW:
        controller.OnRestoreWindow(hwnd);
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}
