#pragma once

#include <windows.h>

// Runs the main loop until WM_QUIT and returns its parameter. While the game is
// active it never blocks: it dispatches what is queued, otherwise lets the view move
// its animation on and copy what changed to the window (board only), reads one of the
// picture book's images ahead, and sleeps 10 ms.
// While inactive it waits for the next message and uses no processor time.
int RunMessageLoop();

// What one pass of the loop did.
enum class LoopPass {
    Dispatched,  // one message
    Idled,       // the idle step; the loop sleeps after it
    Waited,      // inactive: waited for a message to arrive
    Quit,        // WM_QUIT was taken; exitCode holds its parameter
};

// One pass of RunMessageLoop, without the sleep after the idle step; the view draws
// into window.
LoopPass RunLoopPass(HWND window, int& exitCode);
