#pragma once

// Runs the main loop until WM_QUIT and returns its parameter. While the game is
// active it never blocks: it dispatches what is queued, otherwise lets the view move
// its animation on and copy what changed to the window (board only) and sleeps 10 ms.
// While inactive it waits for the next message and uses no processor time.
int RunMessageLoop();
