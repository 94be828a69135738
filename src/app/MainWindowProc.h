#pragma once

#include <windows.h>

// The main window's procedure: each handled message goes to one controller operation;
// everything else to DefWindowProc.
LRESULT CALLBACK MainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
