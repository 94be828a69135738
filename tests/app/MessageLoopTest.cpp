/*
 * Runs the real message loop on the test's own thread, against a small window whose procedure
 * counts the messages it receives. Tests either let RunMessageLoop go on until a quit message ends
 * it, or call RunLoopPass and check after each pass whether it dispatched a message or idled. The
 * globals appActive, controller and document steer what an idle pass does, so each test sets them
 * first and leaves them in a neutral state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/CAppController.h"
#include "app/Globals.h"
#include "app/MessageLoop.h"
#include "anim/CAnimDoc.h"
#include "game/CPageSelector.h"
#include "game/Catalogue.h"
#include "game/CSoundEffects.h"
#include "persistence/Paths.h"
#include "support/BoardFixture.h"
#include "support/RecordingOutput.h"
#include "support/TestWindow.h"

namespace {

int dispatched = 0;

// Counts WM_APP alone, because Windows also sends a window messages of its own that would upset
// the totals.
LRESULT CALLBACK CountingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_APP) ++dispatched;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// The thread id travels inside the pointer argument. PostQuitMessage would reach only this
// helper's own queue, so WM_QUIT is posted to the loop's thread with 3 as its exit code. The delay
// gives the loop time to start waiting.
DWORD WINAPI PostQuitLater(LPVOID thread) {
    Sleep(200);
    PostThreadMessageA(static_cast<DWORD>(reinterpret_cast<UINT_PTR>(thread)), WM_QUIT, 3, 0);
    return 0;
}

struct LoopFixture : ::testing::Test {
    void SetUp() override {
        dispatched = 0;
        hwnd = MakeTestWindow(8, 8, CountingProc);
    }
    void TearDown() override {
        DestroyWindow(hwnd);
        appActive = 1;
    }
    HWND hwnd = nullptr;
};

TEST_F(LoopFixture, DispatchesWhatIsQueuedThenEndsWithTheQuitCode) {
    for (int active : {1, 0}) {
        SCOPED_TRACE(active);
        appActive = active;
        dispatched = 0;
        PostMessageA(hwnd, WM_APP, 0, 0);
        PostMessageA(hwnd, WM_APP, 0, 0);
        // Windows delivers this quit only once the posted messages are gone, so both WM_APP come
        // first. The code is 8 when active and 7 when not, so a result left from the first round
        // would show.
        PostQuitMessage(7 + active);
        EXPECT_EQ(7 + active, RunMessageLoop());
        EXPECT_EQ(2, dispatched);
    }
}

// While inactive the loop waits; a message posted later from another thread wakes it.
TEST_F(LoopFixture, InactiveLoopWakesForALaterMessage) {
    appActive = 0;
    const DWORD loopThread = GetCurrentThreadId();
    HANDLE poster = CreateThread(nullptr, 0, PostQuitLater,
                                 reinterpret_cast<LPVOID>(static_cast<UINT_PTR>(loopThread)), 0,
                                 nullptr);
    EXPECT_EQ(3, RunMessageLoop());
    WaitForSingleObject(poster, INFINITE);
    CloseHandle(poster);
}

// A sound left waiting for the screen starts at the first pass that finds nothing
// queued, after every message queued before it.
TEST_F(LoopFixture, ASoundWaitingForTheScreenStartsWhenTheQueueIsEmpty) {
    RecordingOutput heard;
    CSoundOutput* previous = CSoundEffects::Instance()->SetOutput(&heard);
    appActive = 1;
    controller.soundWhenShown = SoundChangePage;
    PostMessageA(hwnd, WM_APP, 0, 0);
    PostMessageA(hwnd, WM_APP, 0, 0);
    int exitCode = 0;
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(LoopPass::Dispatched, RunLoopPass(hwnd, exitCode));
        EXPECT_TRUE(heard.played.empty()) << pass;
    }
    // The first idle pass starts the sound and sets soundWhenShown back to -1; the second shows
    // that it isn't played again.
    EXPECT_EQ(LoopPass::Idled, RunLoopPass(hwnd, exitCode));
    EXPECT_EQ(LoopPass::Idled, RunLoopPass(hwnd, exitCode));
    EXPECT_EQ(std::vector<std::string>{"ChangePageWAVE"}, heard.played);
    EXPECT_EQ(-1, controller.soundWhenShown);
    // The recorder is a local object, so the former output has to be back before it goes away.
    CSoundEffects::Instance()->SetOutput(previous);
}

// On the title each idle pass reads one more piece picture of the page Play opens;
// once Play has left the title, none is read ahead.
TEST_F(LoopFixture, IdlePassesOnTheTitleReadAheadThePiecesOfTheOpeningPage) {
    const std::string folder = currentDirectory();
    boardfixture::MakeGameDirectory("loopgame", {2});
    appActive = 1;
    CPageSelector::Instance()->page = 2;
    controller.mode = CAppController::ModeTitle;
    size_t pieces = 0;
    // Each list ends with an entry whose index is -1, which isn't counted.
    for (int set = 0; set < pieceSetCount; ++set)
        for (const SpriteSpec* e = GetPageLayout(2)->lists[set]; e->index != -1; ++e) ++pieces;
    int exitCode = 0;
    // One pass more than there are pieces: with 5 pieces the counts run 1, 2, 3, 4, 5, 5.
    for (size_t pass = 1; pass <= pieces + 1; ++pass) {
        ASSERT_EQ(LoopPass::Idled, RunLoopPass(hwnd, exitCode));
        EXPECT_EQ(std::min(pass, pieces), document.piecesAhead.Count()) << pass;
    }
    // Starting again from zero makes a single further read visible.
    document.piecesAhead.Forget();
    controller.mode = CAppController::ModeEnteringBoard;
    EXPECT_EQ(LoopPass::Idled, RunLoopPass(hwnd, exitCode));
    EXPECT_EQ(0u, document.piecesAhead.Count());
    controller.mode = CAppController::ModeTitle;
    CPageSelector::Instance()->page = 1;
    currentDirectory() = folder;
}

}  // namespace
