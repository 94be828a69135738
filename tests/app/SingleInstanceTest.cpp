#include <gtest/gtest.h>

#include <string>

#include "app/CSingleInstance.h"
#include "app/Globals.h"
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
