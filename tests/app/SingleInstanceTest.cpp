#include <gtest/gtest.h>

#include <string>

#include "app/CSingleInstance.h"
#include "app/Globals.h"
#include "app/OwnedDialog.h"
#include "support/TestWindow.h"

namespace {

// A name of this test process only, so parallel runs and the game never meet it.
std::string UniquePrefix() { return "BrixTest" + std::to_string(GetCurrentProcessId()); }

struct SingleInstanceFixture : ::testing::Test {
    void TearDown() override { sharedMainWindow = nullptr; }
};

TEST_F(SingleInstanceFixture, FirstRunsSecondDoesNotUntilTheFirstIsGone) {
    const std::string prefix = UniquePrefix();
    {
        CSingleInstance first;
        EXPECT_EQ(1, first.IsFirstInstance(prefix.c_str(), "S-one"));
        CSingleInstance second;
        EXPECT_EQ(0, second.IsFirstInstance(prefix.c_str(), "S-one"));
        // Another suffix is another name.
        CSingleInstance other;
        EXPECT_EQ(1, other.IsFirstInstance(prefix.c_str(), "S-two"));
    }
    CSingleInstance later;
    EXPECT_EQ(1, later.IsFirstInstance(prefix.c_str(), "S-one"));
}

TEST_F(SingleInstanceFixture, NameIsPrefixAndSuffixWithNothingBetween) {
    const std::string prefix = UniquePrefix();
    CSingleInstance first;
    ASSERT_EQ(1, first.IsFirstInstance((prefix + "ab").c_str(), "cd"));
    CSingleInstance split;
    EXPECT_EQ(0, split.IsFirstInstance((prefix + "a").c_str(), "bcd"));
    CSingleInstance whole;
    EXPECT_EQ(0, whole.IsFirstInstance((prefix + "abcd").c_str(), nullptr));
    HANDLE probe = OpenMutexA(SYNCHRONIZE, FALSE, (prefix + "abcd").c_str());
    EXPECT_NE(nullptr, probe);
    if (probe) CloseHandle(probe);
}

TEST_F(SingleInstanceFixture, OwnershipIsReleasedAtOnce) {
    const std::string prefix = UniquePrefix();
    CSingleInstance first;
    ASSERT_EQ(1, first.IsFirstInstance(prefix.c_str(), "S-free"));
    HANDLE probe = OpenMutexA(SYNCHRONIZE, FALSE, (prefix + "S-free").c_str());
    ASSERT_NE(nullptr, probe);
    // Not owned by anybody: a wait succeeds at once (and would even from this thread,
    // so take it on another one).
    struct Waiter {
        static DWORD WINAPI Run(LPVOID handle) {
            const DWORD result = WaitForSingleObject(static_cast<HANDLE>(handle), 0);
            if (result == WAIT_OBJECT_0) ReleaseMutex(static_cast<HANDLE>(handle));
            return result;
        }
    };
    HANDLE thread = CreateThread(nullptr, 0, Waiter::Run, probe, 0, nullptr);
    WaitForSingleObject(thread, INFINITE);
    DWORD result = 0;
    GetExitCodeThread(thread, &result);
    CloseHandle(thread);
    CloseHandle(probe);
    EXPECT_EQ(WAIT_OBJECT_0, result);
}

TEST_F(SingleInstanceFixture, SecondCopyRestoresTheFirstCopysMinimisedWindow) {
    const std::string prefix = UniquePrefix();
    TestWindow window;
    ShowWindow(window.hwnd, SW_SHOWMINNOACTIVE);
    ASSERT_TRUE(IsIconic(window.hwnd));
    EnableWindow(window.hwnd, FALSE);
    CSingleInstance first;
    ASSERT_EQ(1, first.IsFirstInstance(prefix.c_str(), "S-restore"));
    sharedMainWindow = window.hwnd;
    CSingleInstance second;
    EXPECT_EQ(0, second.IsFirstInstance(prefix.c_str(), "S-restore"));
    EXPECT_FALSE(IsIconic(window.hwnd));
    EXPECT_TRUE(IsWindowEnabled(window.hwnd));
}

// What the first copy's window owns while a second copy starts. A dialog of the game keeps
// its board disabled, even one not shown yet; other owned windows do not count.
struct OwnedCase {
    const char* className;
    bool visible;
    bool boardDisabled;  // after the second start
    bool dialogInFront;
};

// The window this thread last activated. Read from a hook rather than from
// GetForegroundWindow: another program of the test run may take the foreground between
// the second start and the check.
HWND lastActivated = nullptr;
LRESULT CALLBACK RecordActivation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) lastActivated = reinterpret_cast<HWND>(wParam);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

const OwnedCase kOwnedCases[] = {
    {"#32770", true, true, true},
    {"#32770", false, true, false},
    {"a test window", true, false, false},
    {"a test window", false, false, false},
};

TEST_F(SingleInstanceFixture, SecondCopyBringsTheOpenDialogForwardAndLeavesTheBoardDisabled) {
    const std::string prefix = UniquePrefix();
    CSingleInstance first;
    ASSERT_EQ(1, first.IsFirstInstance(prefix.c_str(), "S-dialog"));
    for (const OwnedCase& c : kOwnedCases) {
        SCOPED_TRACE(std::string(c.className) + (c.visible ? " shown" : " hidden"));
        TestWindow board;
        ShowWindow(board.hwnd, SW_SHOWNOACTIVATE);
        // As a modal dialog's loop leaves its owner.
        EnableWindow(board.hwnd, FALSE);
        // Shown without being activated, so that only the second start can bring it forward.
        HWND owned = c.className[0] == '#'
                         ? CreateWindowExA(0, c.className, "", WS_POPUP, 10, 10, 40, 40, board.hwnd,
                                           nullptr, GetModuleHandleA(nullptr), nullptr)
                         : MakeTestWindow(40, 40, DefWindowProcA, WS_POPUP, board.hwnd);
        ASSERT_NE(nullptr, owned);
        if (c.visible) ShowWindow(owned, SW_SHOWNOACTIVATE);
        EXPECT_EQ(c.className[0] == '#' ? owned : nullptr, OwnedDialogOf(board.hwnd));
        sharedMainWindow = board.hwnd;
        lastActivated = nullptr;
        HHOOK hook = SetWindowsHookExW(WH_CBT, RecordActivation, nullptr, GetCurrentThreadId());
        ASSERT_NE(nullptr, hook);
        CSingleInstance second;
        EXPECT_EQ(0, second.IsFirstInstance(prefix.c_str(), "S-dialog"));
        UnhookWindowsHookEx(hook);
        EXPECT_EQ(c.boardDisabled, !IsWindowEnabled(board.hwnd));
        if (c.dialogInFront)
            EXPECT_EQ(owned, lastActivated);
        else
            EXPECT_NE(owned, lastActivated);
        DestroyWindow(owned);
    }
}

TEST_F(SingleInstanceFixture, OwnedDialogPrefersTheShownOneAndIgnoresOtherOwners) {
    TestWindow board, other;
    HWND hidden = CreateWindowExA(0, "#32770", "", WS_POPUP, 0, 0, 10, 10, board.hwnd, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    HWND shown = CreateWindowExA(0, "#32770", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, board.hwnd,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    HWND elsewhere = CreateWindowExA(0, "#32770", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10,
                                     other.hwnd, nullptr, GetModuleHandleA(nullptr), nullptr);
    EXPECT_EQ(shown, OwnedDialogOf(board.hwnd));
    DestroyWindow(shown);
    EXPECT_EQ(hidden, OwnedDialogOf(board.hwnd));
    DestroyWindow(hidden);
    EXPECT_EQ(nullptr, OwnedDialogOf(board.hwnd));
    EXPECT_EQ(elsewhere, OwnedDialogOf(other.hwnd));
    DestroyWindow(elsewhere);
    EXPECT_EQ(nullptr, OwnedDialogOf(nullptr));
}

TEST_F(SingleInstanceFixture, SecondCopyBeforeTheFirstHasAWindowTouchesNothing) {
    const std::string prefix = UniquePrefix();
    TestWindow window;
    ShowWindow(window.hwnd, SW_SHOWMINNOACTIVE);
    CSingleInstance first;
    ASSERT_EQ(1, first.IsFirstInstance(prefix.c_str(), "S-early"));
    sharedMainWindow = nullptr;
    CSingleInstance second;
    EXPECT_EQ(0, second.IsFirstInstance(prefix.c_str(), "S-early"));
    EXPECT_TRUE(IsIconic(window.hwnd));
}

}  // namespace
