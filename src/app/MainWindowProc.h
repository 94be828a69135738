#pragma once

#include <windows.h>

// The main window's procedure: most handled messages go to one controller operation;
// a few are answered here (the view gives back its device context and the loop is told
// to end on WM_DESTROY, appActive is set on WM_ACTIVATEAPP, the cursor set is applied on
// WM_SETCURSOR, the background is never erased, the tablet gesture flags, the character
// Alt+Enter makes is swallowed); everything else goes to DefWindowProc.
LRESULT CALLBACK MainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
