/*
 * Registers a window class and makes a window of it, all inside the constructor. CreateWindowExA
 * calls windowProc with WM_CREATE and other messages before it returns, so hwnd is still null
 * while those are handled. If creation fails, hwnd stays null, and neither the showing nor the
 * accelerator loading takes place.
 */
#include "app/CAppWindow.h"

CAppWindow::CAppWindow(WNDPROC windowProc, const char* className, const char* title,
                       HINSTANCE instance, int showCommand, int largeIcon, int smallIcon,
                       int width, int height, DWORD style, const char* acceleratorName)
    : windowClass(), create(), hwnd(nullptr), instance(instance), accelerators(nullptr) {
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(largeIcon));
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    windowClass.lpszClassName = className;
    windowClass.hIconSm = LoadIconA(instance, MAKEINTRESOURCEA(smallIcon));
    // A class left over from an earlier window of this process is simply reused.
    RegisterClassExA(&windowClass);

    create.className = className;
    create.title = title;
    create.style = style;
    create.width = width;
    create.height = height;
    create.instance = instance;
    // The fields not assigned above (exStyle, x, y, parent, menu and param) are zero from create()
    // in the initialiser list.
    hwnd = CreateWindowExA(create.exStyle, create.className, create.title, create.style,
                           create.x, create.y, create.width, create.height, create.parent,
                           create.menu, create.instance, create.param);
    if (hwnd) {
        ShowWindow(hwnd, showCommand);
        if (acceleratorName) accelerators = LoadAcceleratorsA(instance, acceleratorName);
    }
}
