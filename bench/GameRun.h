#pragma once

// The whole game in the benchmark's process: its own main window (the game's class and
// window procedure, without the display-mode switch), the global document, view and
// controller, the page saves and the options file in the working folder (a copy of the
// game's), and its loop run pass by pass.

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "app/CAppController.h"
#include "app/CAppWindow.h"
#include "app/Globals.h"
#include "app/MainWindowProc.h"
#include "app/MessageLoop.h"
#include "screens/CBoardScreen.h"
#include "game/ids/Commands.h"
#include "game/CPageSelector.h"
#include "game/ScreenImages.h"
#include "persistence/CInitialization.h"
#include "persistence/Paths.h"
#include "persistence/PuzzleFileOps.h"
#include "widgets/DialogTemplate.h"

#include "BenchTiming.h"

namespace gamerun {

// Options as a player who has seen the directions and turned the music off left them,
// with the board opening on page.
inline void WriteOptions(int page) {
    std::string path;
    MakePath(path, CInitialization::fileName);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    auto put = [f](int value) {
        const unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                        static_cast<unsigned char>(value >> 16),
                                        static_cast<unsigned char>(value >> 24)};
        std::fwrite(bytes, 1, 4, f);
    };
    put(8);
    std::fwrite(CInitialization::headerText, 1, 8, f);
    for (int value : {CInitialization::optionsVersion, 0, 0, page, 0}) put(value);
    std::fclose(f);
}

// Runs the game's loop, as RunMessageLoop does (with its sleep after each idle step),
// until there is nothing left to dispatch or to draw. It ends on a look at an empty
// queue, which is also where Wine puts what was drawn on the screen.
inline void Settle(HWND window) {
    int exitCode = 0;
    for (;;) {
        appActive = 1;  // the benchmark's window need not be the active one
        MSG message;
        if (!PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE) && view.GetDirtyRects().Count() == 0)
            return;
        const LoopPass pass = RunLoopPass(window, exitCode);
        if (pass == LoopPass::Quit) return;
        if (pass == LoopPass::Idled) Sleep(10);
    }
}

// The game of one process (a run is a process of its own, started as the game starts):
// its window made and the scene wired as the entry function does, the title shown.
class GameWindow {
public:
    explicit GameWindow(int openingPage) {
        WriteOptions(openingPage);
        FillDialogLayouts();
        const double start = Now();
        window = new CAppWindow(MainWindowProc, "Brixola 2", "Brixola2", GetModuleHandleA(nullptr),
                                SW_SHOW, 100, 100, screenWidth, screenHeight, WS_POPUP, nullptr);
        document.LinkView(&view);
        PageSaveFiles()->Attach(&document);
        document.saveOps = PageSaveFiles();
        Settle(window->hwnd);
        startSeconds = Now() - start;
    }
    ~GameWindow() {
        DestroyWindow(window->hwnd);
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        }
        delete window;
    }
    HWND Handle() const { return window->hwnd; }
    // From the window's creation to the title on the screen.
    double StartSeconds() const { return startSeconds; }

    // The game's loop on the title for the given seconds, as RunMessageLoop runs it (its
    // idle steps and their sleeps): the time a player looks at the title before Play.
    void LookAtTitle(double seconds) {
        const double start = Now();
        int exitCode = 0;
        while (Now() - start < seconds) {
            appActive = 1;
            const LoopPass pass = RunLoopPass(window->hwnd, exitCode);
            if (pass == LoopPass::Quit) return;
            if (pass == LoopPass::Idled) Sleep(10);
        }
    }

    // Play, as the title's button sends it, to the board on the screen; seconds.
    double EnterBoard() {
        const double start = Now();
        SendMessageA(window->hwnd, WM_COMMAND, ID_PLAY, 0);
        Settle(window->hwnd);
        return Now() - start;
    }

    // A click on the board button of command id: pressed, then from its release to the
    // new page on the screen; seconds. commandSeconds gets the part spent before the
    // button's release returned (the command itself), shownSeconds what waited for the
    // page to be shown (its sound, the focus back from the button), which the loop does
    // at its next look at an empty queue.
    double Click(int id, double* commandSeconds = nullptr, double* shownSeconds = nullptr) {
        HWND button = boardButtonDefs()[id - ID_QUIT].hwnd;
        const LPARAM inside = MAKELPARAM(4, 4);
        SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, inside);
        Settle(window->hwnd);
        const double start = Now();
        SendMessageA(button, WM_LBUTTONUP, 0, inside);
        const double commanded = Now();
        Settle(window->hwnd);
        const double end = Now();
        controller.OnQueueEmpty(window->hwnd);
        if (shownSeconds) *shownSeconds = Now() - end;
        if (commandSeconds) *commandSeconds = commanded - start;
        return end - start;
    }

private:
    CAppWindow* window;
    double startSeconds = 0;
};

}  // namespace gamerun
