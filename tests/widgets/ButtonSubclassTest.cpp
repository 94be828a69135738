/*
 * Checks the records that replace a button window's procedure and put it back, in a tracking and a
 * plain kind. Each kind has a global map from window to record, which must agree with the
 * installed procedure through hooking, moving to another window, unhooking and window destruction.
 * The remaining tests send mouse and cursor messages straight to real buttons and look at the
 * cursor, the update region and what reaches the parent.
 */
#include <gtest/gtest.h>

#include "support/TestWindow.h"
#include "widgets/ButtonSubclass.h"

namespace {

// Counts the WM_SETCURSOR messages that get through to the parent; a hooked button should answer
// them itself and leave this unchanged.
int parentSetCursorCount = 0;

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETCURSOR) ++parentSetCursorCount;
    return DefWindowProcA(window, message, wParam, lParam);
}

WNDPROC ProcOf(HWND window) {
    // The ANSI call matches the ANSI windows made here; asking with the other character set may
    // return a handle instead of the procedure's address, and the comparisons would fail.
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
}

// Real owner-drawn button windows; shown, since only a visible window collects
// an update region.
class ButtonSubclassTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent = MakeTestWindow(300, 100, ParentProc, WS_POPUP | WS_VISIBLE);
        ASSERT_NE(nullptr, parent);
        a = MakeButton(10);
        b = MakeButton(11);
        // Read before anything is hooked, so it is the procedure each unhooking must restore. Both
        // buttons are of the same class, so it serves for b too.
        buttonProc = ProcOf(a);
        parentSetCursorCount = 0;
    }
    void TearDown() override {
        // Destroying the parent destroys its buttons as well. The maps are global, so an entry
        // left here would carry over into the next test.
        DestroyWindow(parent);
        EXPECT_TRUE(trackingButtonMap().empty());
        EXPECT_TRUE(plainButtonMap().empty());
    }
    HWND MakeButton(int id) {
        return CreateWindowExA(0, "button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 10 * id, 0, 60,
                               59, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleA(nullptr), nullptr);
    }
    // True when the window has something waiting to be painted.
    static bool NeedsPaint(HWND window) { return GetUpdateRect(window, nullptr, FALSE) != 0; }

    HWND parent = nullptr, a = nullptr, b = nullptr;
    WNDPROC buttonProc = nullptr;
};

TEST_F(ButtonSubclassTest, HookInstallsProcedureAndMapEntry) {
    CTrackingButtonSubclass record;
    EXPECT_EQ(1, record.Hook(a));
    EXPECT_EQ(a, record.hwnd);
    EXPECT_EQ(buttonProc, record.previous);
    EXPECT_EQ(TrackingButtonProc, ProcOf(a));
    ASSERT_EQ(1u, trackingButtonMap().count(a));
    EXPECT_EQ(&record, trackingButtonMap()[a]);
    EXPECT_TRUE(plainButtonMap().empty());

    // Messages still reach the standard button.
    SendMessageA(a, BM_SETSTATE, 1, 0);
    EXPECT_TRUE(SendMessageA(a, BM_GETSTATE, 0, 0) & BST_PUSHED);

    // Hooking null means unhooking: the old procedure returns, and the record and its map entry
    // are cleared.
    EXPECT_EQ(1, record.Hook(nullptr));
    EXPECT_EQ(nullptr, record.hwnd);
    EXPECT_EQ(nullptr, record.previous);
    EXPECT_EQ(buttonProc, ProcOf(a));
    EXPECT_TRUE(trackingButtonMap().empty());
    EXPECT_EQ(1, record.Hook(nullptr));  // unhooked already: nothing to do
    EXPECT_EQ(buttonProc, ProcOf(a));
}

TEST_F(ButtonSubclassTest, HookingTheSameWindowAgainKeepsTheButtonProcedure) {
    CPlainButtonSubclass record;
    record.Hook(a);
    record.Hook(a);
    EXPECT_EQ(buttonProc, record.previous);
    EXPECT_EQ(PlainButtonProc, ProcOf(a));
    EXPECT_EQ(1u, plainButtonMap().size());
    // With the replacement kept as "previous" this would recurse without end.
    SendMessageA(a, BM_SETSTATE, 1, 0);
    EXPECT_TRUE(SendMessageA(a, BM_GETSTATE, 0, 0) & BST_PUSHED);
    record.Hook(nullptr);
    EXPECT_EQ(buttonProc, ProcOf(a));
}

TEST_F(ButtonSubclassTest, HookingAnotherWindowGivesTheFirstItsProcedureBack) {
    CTrackingButtonSubclass record;
    record.Hook(a);
    // A record holds one window at a time, so moving it to b must first restore a and drop a's map
    // entry.
    record.Hook(b);
    EXPECT_EQ(buttonProc, ProcOf(a));
    EXPECT_EQ(TrackingButtonProc, ProcOf(b));
    EXPECT_EQ(0u, trackingButtonMap().count(a));
    EXPECT_EQ(&record, trackingButtonMap()[b]);
    record.Hook(nullptr);
}

TEST_F(ButtonSubclassTest, RecordsOfBothKindsKeepTheirOwnMaps) {
    CTrackingButtonSubclass tracking;
    CPlainButtonSubclass plain;
    tracking.Hook(a);
    plain.Hook(b);
    EXPECT_EQ(&tracking, trackingButtonMap().at(a));
    EXPECT_EQ(&plain, plainButtonMap().at(b));
    EXPECT_EQ(0u, trackingButtonMap().count(b));
    EXPECT_EQ(0u, plainButtonMap().count(a));
}  // both destructors unhook: TearDown finds the maps empty

TEST_F(ButtonSubclassTest, DestroyedWindowLeavesNoRecordBehind) {
    CPlainButtonSubclass record;
    record.Hook(a);
    DestroyWindow(a);
    EXPECT_TRUE(plainButtonMap().empty());
    // The record is cleared by the window's destruction itself, so the later unhook does not touch
    // a dead handle.
    EXPECT_EQ(nullptr, record.hwnd);
    EXPECT_EQ(1, record.Hook(nullptr));
    EXPECT_TRUE(plainButtonMap().empty());
}

TEST_F(ButtonSubclassTest, DestroyedWindowCannotBeHooked) {
    DestroyWindow(a);
    CTrackingButtonSubclass record;
    // The result is 1 even for a dead window, so it does not tell whether a hook was made; the
    // record's hwnd does.
    EXPECT_EQ(1, record.Hook(a));
    EXPECT_EQ(nullptr, record.hwnd);
    EXPECT_TRUE(trackingButtonMap().empty());
}

TEST_F(ButtonSubclassTest, CursorOverAHookedButtonIsTheButtonCursor) {
    HCURSOR arrow = LoadCursor(nullptr, IDC_CROSS);  // any cursor the game could pass
    SetButtonCursor(arrow);
    // WM_SETCURSOR carries the hit-test code in the low word and the mouse message that caused it
    // in the high word.
    const LPARAM hit = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);

    // Unhooked, the standard button lets its parent answer.
    SendMessageA(a, WM_SETCURSOR, reinterpret_cast<WPARAM>(a), hit);
    EXPECT_EQ(1, parentSetCursorCount);

    CTrackingButtonSubclass tracking;
    CPlainButtonSubclass plain;
    tracking.Hook(a);
    plain.Hook(b);
    for (HWND w : {a, b}) {
        // Starts from a different cursor, so that finding the button cursor afterwards proves that
        // the message set it.
        SetCursor(LoadCursor(nullptr, IDC_WAIT));
        EXPECT_EQ(0, SendMessageA(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(w), hit));
        EXPECT_EQ(arrow, GetCursor());
    }
    EXPECT_EQ(1, parentSetCursorCount);
    // The button cursor is shared by all hooked buttons, so it is cleared for the tests that
    // follow.
    SetButtonCursor(nullptr);
}

TEST_F(ButtonSubclassTest, TrackingButtonRepaintsOnlyWhileHeld) {
    CTrackingButtonSubclass tracking;
    CPlainButtonSubclass plain;
    tracking.Hook(a);
    plain.Hook(b);
    // New windows are waiting for their first paint; clearing that leaves only what the messages
    // below invalidate.
    for (HWND w : {a, b}) ValidateRect(w, nullptr);

    SendMessageA(a, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(NeedsPaint(a));  // no hover look
    SendMessageA(a, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_TRUE(NeedsPaint(a));
    RECT update = {};
    GetUpdateRect(a, &update, FALSE);
    // The whole 60 x 59 button is invalidated, not just the spot under the mouse.
    EXPECT_EQ(60, update.right - update.left);
    EXPECT_EQ(59, update.bottom - update.top);

    SendMessageA(b, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_FALSE(NeedsPaint(b));  // the plain button does not track

    // Clears the region left by the move, so that the press has to invalidate the button by
    // itself.
    ValidateRect(a, nullptr);
    SendMessageA(a, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_TRUE(NeedsPaint(a));
    EXPECT_TRUE(SendMessageA(a, BM_GETSTATE, 0, 0) & BST_PUSHED);  // passed on
    // The standard button captures the mouse on a press; the release ends that before the window
    // is destroyed.
    SendMessageA(a, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
}

}  // namespace
