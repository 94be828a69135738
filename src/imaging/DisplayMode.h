#pragma once

// The display-mode switch of the full-screen window: exclusive use of the display
// through DirectDraw and width x height at 32 bits per pixel, and the earlier mode put
// back at the end. DirectDraw does nothing else here: all drawing goes through GDI.

#include <windows.h>

struct IDirectDraw;

// 1 when the display is now width x height x 32, 0 after a logged failure. An
// interface obtained before a later step failed stays in directDraw, so the earlier
// mode can still be restored.
int EnterDisplayMode(IDirectDraw*& directDraw, HWND window, int width, int height);
// Puts the earlier mode back and releases the interface (null afterwards); keeps the
// interface when the restore fails. Always 0.
int LeaveDisplayMode(IDirectDraw*& directDraw);
// Whether the display is in width x height at `bits` bits per pixel now.
bool DisplayModeIs(int width, int height, int bits);
