#pragma once

#include <windows.h>

// Touch reaches the game as mouse input. Left to itself, Windows holds a finger that
// rests on a piece back to see whether it means a press-and-hold (a right click) and
// reads quick strokes as flicks; the game asks for neither, so a finger drag starts at
// once.
extern const wchar_t tabletPropertyName[];
// What the game asks of the tablet services for its window.
extern const DWORD tabletGestureFlags;

// Sets the window's tablet property, read by the tablet services when a finger or pen
// comes down on it.
void OptOutOfTabletGestures(HWND window);
// Takes the property away again, before the window is destroyed.
void ForgetTabletGestures(HWND window);
