/*
 * Tests the child lock from its parts up to the controller. The hold timer, the letter gesture and
 * the key filter are fed made-up times and keys; the fixture then runs the lock and the controller
 * on a real window, with held keys set in the thread's keyboard state. Turning the lock on
 * installs the hook and shows the padlock. From then on quitting and clearing take a two-second
 * hold, which Tick measures and OnTimer turns into a ring and a command. The view, the options and
 * options2.dta are shared between tests, so each test starts and ends with the lock off.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "anim/CAnimView.h"
#include "app/CAppController.h"
#include "app/CChildLock.h"
#include "app/CHoldTimer.h"
#include "app/CKeyboardHook.h"
#include "app/CLetterGesture.h"
#include "app/Globals.h"
#include "game/ids/Commands.h"
#include "persistence/CInitialization.h"
#include "support/DialogAnswerer.h"
#include "support/TestFiles.h"
#include "support/TestWindow.h"
#include "widgets/DialogTemplate.h"

// Update takes whether the key is held and the time in milliseconds, and returns true on the one
// call that completes the hold; Progress gives the part done, from 0 to 1. Held from 1000, the
// hold is half done at 2000, has run 1999 ms at 2999 and completes at exactly 3000.
TEST(HoldTimerTest, ActsOnceWhenHeldTwoSecondsAndNotBefore) {
    CHoldTimer hold;
    EXPECT_FALSE(hold.Update(false, 100));
    EXPECT_EQ(0, hold.Progress(100));
    EXPECT_FALSE(hold.Update(true, 1000));
    EXPECT_DOUBLE_EQ(0.5, hold.Progress(2000));
    EXPECT_FALSE(hold.Update(true, 2999));
    EXPECT_TRUE(hold.Update(true, 3000));
    EXPECT_EQ(1, hold.Progress(3000));
    // Still held: nothing more, however long.
    EXPECT_FALSE(hold.Update(true, 3040));
    EXPECT_FALSE(hold.Update(true, 9000));
    // Let go for a moment: it starts again from nothing.
    EXPECT_FALSE(hold.Update(false, 9040));
    EXPECT_EQ(0, hold.Progress(9040));
    // This hold starts at 9080 and is let go before its time. If it still counted, the hold begun
    // at 10040 would complete by 11080, and the check at 12039 would fail.
    EXPECT_FALSE(hold.Update(true, 9080));
    EXPECT_FALSE(hold.Update(false, 10000));
    EXPECT_FALSE(hold.Update(true, 10040));
    EXPECT_FALSE(hold.Update(true, 12039));
    EXPECT_TRUE(hold.Update(true, 12040));
}

// A 32-bit millisecond count starts again from 0 after about 49.7 days. Elapsed time therefore has
// to be an unsigned difference: 0x100 - 0xFFFFFF00 gives 0x200, or 512 ms. An end time worked out
// ahead would wrap to 0x6D0 and seem already past on the very first call.
TEST(HoldTimerTest, TheClockWrappingDoesNotCutAHoldShort) {
    CHoldTimer hold;
    EXPECT_FALSE(hold.Update(true, 0xFFFFFF00u));
    EXPECT_FALSE(hold.Update(true, 0x00000100u));  // 512 ms later
    EXPECT_TRUE(hold.Update(true, 0xFFFFFF00u + CHoldTimer::kHoldMs));
}

// Feed takes one key together with the state of Ctrl and Shift, and returns true on the key that
// completes the word. Modifier keys pass without disturbing it, a wrong letter starts it again,
// and a repeated L counts as a new first letter, so L L O C K still completes.
TEST(LetterGestureTest, OnlyTheWholeWordWithCtrlAndShiftHeldCompletesIt) {
    const struct {
        const char* what;
        std::vector<unsigned> keys;
        bool ctrl, shift;
        bool done;
    } cases[] = {
        {"the word", {'L', 'O', 'C', 'K'}, true, true, true},
        {"modifiers between the letters", {VK_CONTROL, 'L', VK_SHIFT, 'O', VK_LSHIFT, 'C', 'K'}, true, true, true},
        {"a false start", {'L', 'L', 'O', 'C', 'K'}, true, true, true},
        {"a wrong letter", {'L', 'O', 'X', 'C', 'K'}, true, true, false},
        {"out of order", {'L', 'C', 'O', 'K'}, true, true, false},
        {"not finished", {'L', 'O', 'C'}, true, true, false},
        {"Ctrl alone", {'L', 'O', 'C', 'K'}, true, false, false},
        {"Shift alone", {'L', 'O', 'C', 'K'}, false, true, false},
        {"no modifiers", {'L', 'O', 'C', 'K'}, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CLetterGesture word("LOCK");
        bool done = false;
        // Overwritten with every key, so only the answer to the last one is compared.
        for (unsigned key : c.keys) done = word.Feed(key, c.ctrl, c.shift);
        EXPECT_EQ(c.done, done);
    }
    // Each letter typed as a chord of its own: the modifiers go down again before each,
    // one after the other.
    CLetterGesture chords("LOCK");
    bool done = false;
    for (unsigned key : {'L', 'O', 'C', 'K'}) {
        // Shift is not down yet when Ctrl arrives. The demand for both modifiers must therefore
        // apply to letters only, or each chord would wipe out the letters before it.
        chords.Feed(VK_CONTROL, true, false);
        chords.Feed(VK_SHIFT, true, true);
        done = chords.Feed(key, true, true);
    }
    EXPECT_TRUE(done);
    // A letter without Shift in the middle starts the word again.
    CLetterGesture word("LOCK");
    word.Feed('L', true, true);
    word.Feed('O', true, true);
    word.Feed('C', true, false);
    EXPECT_EQ(0u, word.Typed());
    // The K finds nothing typed before it, so it cannot finish the word.
    EXPECT_FALSE(word.Feed('K', true, true));
}

// Tests the decision apart from the hook, so no real key is caught. The Windows keys are swallowed
// with or without Alt, Tab and Escape only with it, and nothing while another program is active.
// Alt+F4 passes the hook, because the lock handles it as a hold of quit.
TEST(KeyboardHookTest, SwallowsTheWindowsKeysAltTabAndAltEscOnlyWhileTheGameIsActive) {
    const struct {
        DWORD key;
        bool alt, active, swallowed;
    } cases[] = {
        {VK_LWIN, false, true, true},    {VK_RWIN, false, true, true},
        {VK_LWIN, true, true, true},     {VK_TAB, true, true, true},
        {VK_ESCAPE, true, true, true},   {VK_TAB, false, true, false},
        {VK_ESCAPE, false, true, false}, {VK_F4, true, true, false},
        {'Q', false, true, false},       {VK_MENU, true, true, false},
        {VK_LWIN, false, false, false},  {VK_TAB, true, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.swallowed, LockSwallowsKey(c.key, c.alt, c.active)) << c.key << " " << c.alt << " " << c.active;
    }
}

namespace {

// Sets the keys this thread sees held, as GetKeyState reports them.
void HoldKeys(std::initializer_list<int> keys) {
    // Starts as all zeros, so keys not in the list count as released and HoldKeys({}) lets go of
    // everything.
    BYTE state[256] = {};
    // The high bit of a key's byte means that it is down.
    for (int key : keys) state[key] = 0x80;
    SetKeyboardState(state);
}

struct ChildLockFixture : ::testing::Test {
    void SetUp() override {
        // Without the file, a controller created in a test starts with the lock off.
        std::remove("options2.dta");
        FillDialogLayouts();
        CInitialization::showDirections = 0;
        CInitialization::childLock = 0;
        currentScreen = previousScreen = nullptr;
    }
    void TearDown() override {
        // The keyboard state belongs to the thread and would otherwise still show the keys held in
        // later tests.
        HoldKeys({});
        // Both locks are turned off, since either may have left its hook installed and the padlock
        // showing on the global view.
        lock.Set(window.hwnd, false);
        controller.lock.Set(window.hwnd, false);
        CInitialization::childLock = 0;
        currentScreen = previousScreen = nullptr;
        std::remove("options2.dta");
    }
    // The options file's child lock item; -1 when the file holds none.
    int StoredLock() {
        const Bytes bytes = ReadFileBytes("options2.dta");
        // The item fills bytes 40 to 43, so a shorter file does not hold it; -1 keeps that apart
        // from a stored 0, the lock being off.
        if (bytes.size() < 44) return -1;
        // The lowest byte comes first: 1, 0, 0, 0 reads as 1.
        return bytes[40] | (bytes[41] << 8) | (bytes[42] << 16) | (bytes[43] << 24);
    }
    // Finds the id either as a message of its own, such as WM_CLOSE, or as the command in a
    // WM_COMMAND. TakePosted empties the queue, so each call also discards everything else posted;
    // a second question about the same messages would get false.
    bool Posted(UINT id) {
        for (const MSG& message : window.TakePosted())
            if (message.message == id || (message.message == WM_COMMAND && LOWORD(message.wParam) == id)) return true;
        return false;
    }
    TestWindow window;
    // For the tests of the lock by itself. Those that go through the controller use the separate
    // lock inside it.
    CChildLock lock;
    CAppController controller;
    DialogAnswerer answerer;
};

}  // namespace

TEST_F(ChildLockFixture, TheKeyboardHookIsInPlaceOnlyWhileTheLockIsOn) {
    EXPECT_FALSE(lock.hook.IsInstalled());
    lock.Set(window.hwnd, true);
    EXPECT_TRUE(lock.hook.IsInstalled());
    EXPECT_TRUE(view.padlock.IsShown());
    lock.Set(window.hwnd, false);
    EXPECT_FALSE(lock.hook.IsInstalled());
    EXPECT_FALSE(view.padlock.IsShown());
    lock.Set(window.hwnd, true);
    lock.Stop(window.hwnd);  // the end of the run: hook gone, choice kept
    EXPECT_FALSE(lock.hook.IsInstalled());
    // IsOn and IsInstalled can differ: after Stop the lock still counts as on though its hook is
    // gone.
    EXPECT_TRUE(lock.IsOn());
}

// Tick takes whether the quit keys and the clear key are held, and the time, and returns the
// command whose hold has just completed, or 0. With both held, quit is the one that counts.
TEST_F(ChildLockFixture, HoldsActOnlyWhileOnAndQuitComesFirst) {
    EXPECT_EQ(0, lock.Tick(true, true, 0));
    EXPECT_EQ(0, lock.Tick(true, true, 5000));
    lock.Set(window.hwnd, true);
    // The keys were held all along, but time passed while the lock was off does not count: the
    // hold starts here at 10000 and completes at 12000.
    EXPECT_EQ(0, lock.Tick(true, true, 10000));
    EXPECT_EQ(ID_QUIT, lock.HoldingCommand());
    EXPECT_EQ(0, lock.Tick(true, true, 11999));
    EXPECT_EQ(ID_QUIT, lock.Tick(true, true, 12000));
    lock.Tick(false, false, 12040);
    EXPECT_EQ(0, lock.HoldingCommand());
    EXPECT_EQ(0, lock.Tick(false, true, 13000));
    // 500 of 2000 ms since the hold began at 13000.
    EXPECT_DOUBLE_EQ(0.25, lock.HoldProgress(13500));
    EXPECT_EQ(ID_CLEAR, lock.Tick(false, true, 15000));
    // Blocks names the commands that the lock holds back when they come from a key or a button;
    // turning pages stays free.
    EXPECT_TRUE(lock.Blocks(ID_QUIT));
    EXPECT_TRUE(lock.Blocks(ID_CLEAR));
    EXPECT_FALSE(lock.Blocks(ID_NEXTPAGE));
    lock.Set(window.hwnd, false);
    EXPECT_FALSE(lock.Blocks(ID_QUIT));
}

TEST_F(ChildLockFixture, TheTimerReadsTheHeldKeysAndDrawsTheRingAroundTheirButton) {
    lock.Set(window.hwnd, true);
    HoldKeys({'Q'});
    // The first tick that sees the key starts the hold, so the ring appears at once with nothing
    // lit.
    EXPECT_EQ(0, lock.OnTimer(window.hwnd, true, 1000));
    ASSERT_TRUE(view.holdRing.IsShown());
    EXPECT_EQ(0, view.holdRing.Progress());
    EXPECT_EQ(0, lock.OnTimer(window.hwnd, true, 2000));
    EXPECT_DOUBLE_EQ(0.5, view.holdRing.Progress());
    // Around the quit button at the bottom left, just outside it.
    const RECT ring = view.holdRing.Bounds();
    // Part gives 2 for a lit spot of the ring, 1 for one not lit yet and 0 off the ring. It fills
    // clockwise from the top middle, near x = 50, so at half progress the right side is lit: x =
    // 55 at the top is, x = 45 at the bottom is not.
    EXPECT_LT(ring.left, 20);
    EXPECT_GT(ring.right, 80);
    EXPECT_EQ(2, view.holdRing.Part(55, ring.top + 1));  // right of the top middle: lit first
    EXPECT_EQ(1, view.holdRing.Part(45, ring.bottom - 2));  // left of the bottom middle: not yet
    EXPECT_EQ(0, view.holdRing.Part(50, 720));  // the button itself
    EXPECT_EQ(ID_QUIT, lock.OnTimer(window.hwnd, true, 3000));
    HoldKeys({});
    EXPECT_EQ(0, lock.OnTimer(window.hwnd, true, 3040));
    EXPECT_FALSE(view.holdRing.IsShown());
    // Alt+F4 is the same hold; C the clearing one.
    HoldKeys({VK_MENU, VK_F4});
    lock.OnTimer(window.hwnd, true, 4000);
    EXPECT_EQ(ID_QUIT, lock.OnTimer(window.hwnd, true, 6000));
    HoldKeys({'C'});
    // No tick came between the two holds with all keys up. The clear hold still starts from
    // nothing at 7000 and completes at 9000.
    lock.OnTimer(window.hwnd, true, 7000);
    EXPECT_EQ(ID_CLEAR, lock.OnTimer(window.hwnd, true, 9000));
    // F4 alone is no hold, and with a picture dialog up (the window disabled) nothing is.
    HoldKeys({VK_F4});
    lock.OnTimer(window.hwnd, true, 10000);
    EXPECT_EQ(0, lock.OnTimer(window.hwnd, true, 13000));
    HoldKeys({'Q'});
    // A modal dialog disables its owner window, which is imitated here without opening one. Q is
    // then held for 3000 ms, longer than a hold needs, to no effect.
    EnableWindow(window.hwnd, FALSE);
    lock.OnTimer(window.hwnd, true, 14000);
    EXPECT_EQ(0, lock.OnTimer(window.hwnd, true, 17000));
    EnableWindow(window.hwnd, TRUE);
}

TEST_F(ChildLockFixture, WithTheLockOnEscapeQAndCAndTheirButtonsDoNothingByThemselves) {
    controller.lock.Set(window.hwnd, true);
    controller.mode = CAppController::ModeBoard;
    // Empties the queue so that the checks below see only what the keys and commands post.
    window.TakePosted();
    for (unsigned key : {unsigned(VK_ESCAPE), unsigned('Q'), unsigned('C')}) {
        controller.OnKeyDown(window.hwnd, key);
        // Without the lock, Escape on the board would have destroyed the window.
        EXPECT_TRUE(IsWindow(window.hwnd)) << key;
    }
    EXPECT_EQ(0, controller.OnCommand(window.hwnd, ID_QUIT));
    EXPECT_EQ(0, controller.OnCommand(window.hwnd, ID_CLEAR));
    // Left to the default window procedure, Alt+F4 would close the window, so the controller has
    // to keep it back.
    EXPECT_TRUE(controller.HoldsBackSysKey(VK_F4));
    EXPECT_FALSE(controller.HoldsBackSysKey(VK_TAB));
    EXPECT_FALSE(Posted(WM_CLOSE));
    // The other keys work as before.
    controller.OnKeyDown(window.hwnd, VK_NEXT);
    EXPECT_TRUE(Posted(ID_NEXTPAGE));
    // Off again: the usual keys.
    controller.lock.Set(window.hwnd, false);
    EXPECT_FALSE(controller.HoldsBackSysKey(VK_F4));
    controller.OnCommand(window.hwnd, ID_QUIT);
    EXPECT_TRUE(Posted(WM_CLOSE));
}

TEST_F(ChildLockFixture, CtrlShiftLockTurnsItOnAndOffAndTheOptionsFileKeepsIt) {
    controller.OnCreate(window.hwnd, nullptr);
    ASSERT_FALSE(controller.lock.IsOn());
    controller.mode = CAppController::ModeBoard;
    window.TakePosted();
    HoldKeys({VK_CONTROL, VK_SHIFT});
    // OnKeyDown is given no modifiers, so Ctrl and Shift can only come from the keyboard state set
    // above.
    for (unsigned key : {'L', 'O', 'C', 'K'}) controller.OnKeyDown(window.hwnd, key);
    EXPECT_TRUE(controller.lock.IsOn());
    EXPECT_TRUE(controller.lock.hook.IsInstalled());
    // The file has the choice as soon as the word is complete, without waiting for the game to
    // close.
    EXPECT_EQ(1, StoredLock());
    // Typing the word posted nothing: the C among its letters is no clear.
    EXPECT_FALSE(Posted(ID_CLEAR));
    // The next run starts locked.
    HoldKeys({});
    {
        CAppController next;
        TestWindow nextWindow;
        next.OnCreate(nextWindow.hwnd, nullptr);
        EXPECT_TRUE(next.lock.IsOn());
        EXPECT_TRUE(next.lock.hook.IsInstalled());
        // Turns off only this second lock, whose window is about to go. The first controller's
        // lock is still on, so typing the word again below turns it off.
        next.lock.Set(nextWindow.hwnd, false);
    }
    HoldKeys({VK_CONTROL, VK_SHIFT});
    for (unsigned key : {'L', 'O', 'C', 'K'}) controller.OnKeyDown(window.hwnd, key);
    EXPECT_FALSE(controller.lock.IsOn());
    EXPECT_FALSE(controller.lock.hook.IsInstalled());
    EXPECT_EQ(0, StoredLock());
}

TEST_F(ChildLockFixture, ACompletedHoldOfQuitClosesThroughWmClose) {
    controller.lock.Set(window.hwnd, true);
    controller.mode = CAppController::ModeBoard;
    window.TakePosted();
    // Another timer, or the lock's with nothing held, does nothing.
    controller.OnTimer(window.hwnd, 1);
    controller.OnTimer(window.hwnd, CChildLock::kTimerId);
    EXPECT_FALSE(Posted(WM_CLOSE));
    // Q held since well over the hold's time ago: the next tick closes.
    HoldKeys({'Q'});
    // Starts the hold at a made-up time 500 ms more than its full length ago, so the next tick
    // that reads the real clock finds it complete without the test having to wait.
    controller.lock.Tick(true, false, GetTickCount() - CHoldTimer::kHoldMs - 500);
    // A tick of another timer must not complete the hold, even though its time is up.
    controller.OnTimer(window.hwnd, 1);
    EXPECT_FALSE(Posted(WM_CLOSE));
    controller.OnTimer(window.hwnd, CChildLock::kTimerId);
    EXPECT_TRUE(Posted(WM_CLOSE));
    // The close is only posted, so the window is still there; OnClose would follow from the
    // message and show the ending picture first.
    EXPECT_TRUE(IsWindow(window.hwnd));
    // Held on, it does not ask again.
    controller.OnTimer(window.hwnd, CChildLock::kTimerId);
    EXPECT_FALSE(Posted(WM_CLOSE));
}
