#pragma once

#include <windows.h>

// The main-window wrapper: registers the window class, creates the window at (0, 0)
// and shows it. The records keep what was registered and created, as used.
class CAppWindow {
public:
    CAppWindow(WNDPROC windowProc, const char* className, const char* title, HINSTANCE instance,
               int showCommand, int largeIcon, int smallIcon, int width, int height, DWORD style,
               const char* acceleratorName);
    virtual ~CAppWindow() {}
    CAppWindow(const CAppWindow&) = delete;
    CAppWindow& operator=(const CAppWindow&) = delete;

    // The twelve arguments of CreateWindowExA, as used.
    struct CreateRecord {
        DWORD exStyle;
        const char* className;
        const char* title;
        DWORD style;
        int x, y, width, height;
        HWND parent;
        HMENU menu;
        HINSTANCE instance;
        void* param;
    };

    WNDCLASSEXA windowClass;
    CreateRecord create;
    HWND hwnd;
    HINSTANCE instance;
    // Loaded when a table name is given. The game gives none and its loop translates no
    // accelerators; the argument and the handle stay as part of the wrapper's fixed
    // constructor and members.
    HACCEL accelerators;
};
