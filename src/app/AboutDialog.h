#pragma once

// The About picture: an OK dialog whose small gear, held down for CHoldTimer::kHoldMs,
// ends it with AboutEndGrownUps, for the controller to open the grown-ups' picture. A
// shorter press, or one that slides off the gear, does nothing.

#include <windows.h>

enum { AboutEndGrownUps = 3 };

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
