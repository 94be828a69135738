#include "app/MessageLoop.h"

#include <windows.h>

#include "app/CAppController.h"
#include "anim/CAnimView.h"
#include "app/Globals.h"
#include "app/CFullScreenWindow.h"

int RunMessageLoop() {
    MSG message;
    for (;;) {
        if (PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
            const BOOL got = GetMessageA(&message, nullptr, 0, 0);
            if (got == 0) return static_cast<int>(message.wParam);  // WM_QUIT
            if (got < 0) return 0;  // only for invalid arguments
            TranslateMessage(&message);
            DispatchMessageA(&message);
        } else if (appActive) {
            if (controller.mode == CAppController::ModeBoard) {
                view.Animate(GetTickCount());
                view.Redraw(mainWindow->hwnd);
            }
            Sleep(10);
        } else {
            WaitMessage();
        }
    }
}
