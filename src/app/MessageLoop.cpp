#include "app/MessageLoop.h"

#include <windows.h>

#include "app/CAppController.h"
#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "app/Globals.h"
#include "app/CFullScreenWindow.h"

LoopPass RunLoopPass(HWND window, int& exitCode) {
    MSG message;
    if (PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got <= 0) {
            // 0 is WM_QUIT; below 0 only for invalid arguments.
            exitCode = got == 0 ? static_cast<int>(message.wParam) : 0;
            return LoopPass::Quit;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
        return LoopPass::Dispatched;
    }
    // Nothing queued, the paint included: what was drawn reaches the screen now.
    controller.OnQueueEmpty(window);
    if (!appActive) {
        WaitMessage();
        return LoopPass::Waited;
    }
    if (controller.mode == CAppController::ModeBoard) {
        view.Animate(GetTickCount());
        view.Redraw(window);
    }
    // On the title, first the pieces of the page Play opens, so that its first paint
    // opens no file.
    if (controller.mode == CAppController::ModeTitle && document.ReadPageAhead()) return LoopPass::Idled;
    // On the title and the board alike, so that even the book's first opening finds
    // its pictures read.
    view.ReadBookAhead();
    return LoopPass::Idled;
}

int RunMessageLoop() {
    int exitCode = 0;
    for (;;) {
        // The window is looked up on every pass: there is none before it is made.
        const LoopPass pass = RunLoopPass(mainWindow ? mainWindow->hwnd : nullptr, exitCode);
        if (pass == LoopPass::Quit) return exitCode;
        if (pass == LoopPass::Idled) Sleep(10);
    }
}
