#include <gtest/gtest.h>

#include <tpcshrd.h>

#include "app/CAppController.h"
#include "app/CFullScreenWindow.h"
#include "game/ids/Commands.h"
#include "app/Globals.h"
#include "app/MainWindowProc.h"
#include "screens/CTitleScreen.h"
#include "imaging/CPresentation.h"
#include "persistence/CInitialization.h"
#include "support/DialogAnswerer.h"
#include "support/TestWindow.h"
#include "widgets/DialogTemplate.h"

namespace {

// A hidden window run by the game's own window procedure and the global controller.
struct MainWindowFixture : ::testing::Test {
    void SetUp() override {
        FillDialogLayouts();
        CInitialization::showDirections = 0;
        currentScreen = previousScreen = nullptr;
        controller.mode = CAppController::ModeTitle;
        hwnd = MakeTestWindow(64, 64, MainWindowProc);
        ASSERT_NE(nullptr, hwnd);
        // Its creation loaded the options file, which an earlier test may have left
        // holding the windowed choice.
        CInitialization::windowed = 0;
    }
    void TearDown() override {
        if (IsWindow(hwnd)) DestroyWindow(hwnd);
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        }
        TakeQuitMessage();
        currentScreen = previousScreen = nullptr;
        controller.mode = CAppController::ModeTitle;
        appActive = 1;
        // The small window scaled the game's picture; the next test starts unscaled.
        CPresentation::Instance().SetClientSize(screenWidth, screenHeight);
        CInitialization::windowed = 0;
    }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessageA(hwnd, message, wParam, lParam);
    }
    HWND hwnd = nullptr;
    DialogAnswerer answerer;  // the close and info commands open dialogs
};

TEST_F(MainWindowFixture, CreationMakesTheTitleCurrent) {
    EXPECT_EQ(&titleScreen, currentScreen);
    MSG message;
    EXPECT_TRUE(PeekMessageA(&message, hwnd, UM_CREATECONTROLS_TITLE, UM_CREATECONTROLS_TITLE,
                             PM_REMOVE));
}

TEST_F(MainWindowFixture, CommandResultsFollowTheCommand) {
    controller.mode = CAppController::ModeBoard;
    const struct {
        WPARAM wParam;
        LRESULT result;
    } cases[] = {
        {ID_INFO, 1}, {ID_PREVPAGE, 1}, {ID_NEXTPAGE, 1}, {ID_CLEAR, 1}, {ID_QUIT, 0},
        {MAKEWPARAM(ID_CLEAR, BN_CLICKED), 1},  // the notification half is ignored
        {12345, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wParam);
        EXPECT_EQ(c.result, Send(WM_COMMAND, c.wParam));
    }
    EXPECT_EQ(1, Send(WM_COMMAND, ID_PLAY));
    EXPECT_EQ(CAppController::ModeEnteringBoard, controller.mode);
}

TEST_F(MainWindowFixture, BackgroundIsNeverErasedAndItemsAreAlwaysDrawn) {
    EXPECT_EQ(1, Send(WM_ERASEBKGND));
    DRAWITEMSTRUCT item = {};
    item.CtlID = 10000;
    EXPECT_EQ(1, Send(WM_DRAWITEM, 10000, reinterpret_cast<LPARAM>(&item)));
    item.CtlID = 42;
    EXPECT_EQ(1, Send(WM_DRAWITEM, 42, reinterpret_cast<LPARAM>(&item)));
}

TEST_F(MainWindowFixture, ActivationIsStoredBeforeAnythingElse) {
    EXPECT_EQ(0, Send(WM_ACTIVATEAPP, FALSE));
    EXPECT_EQ(0, appActive);
    EXPECT_EQ(0, Send(WM_ACTIVATEAPP, TRUE));
    EXPECT_EQ(1, appActive);
}

TEST_F(MainWindowFixture, KeysReachTheController) {
    EXPECT_EQ(0, Send(WM_KEYDOWN, VK_RETURN));
    MSG message;
    ASSERT_TRUE(PeekMessageA(&message, hwnd, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(ID_PLAY, LOWORD(message.wParam));
    EXPECT_EQ(0, message.lParam);
}

TEST_F(MainWindowFixture, CloseEndsTheLoopWithCodeZero) {
    EXPECT_EQ(0, Send(WM_CLOSE));
    EXPECT_FALSE(IsWindow(hwnd));
    int code = -1;
    EXPECT_TRUE(TakeQuitMessage(&code));
    EXPECT_EQ(0, code);
}

// The request to come back reaches the main-window object, and only for its own window.
TEST_F(MainWindowFixture, RestoreRequestBringsTheMainWindowBack) {
    CFullScreenWindow* main =
        new CFullScreenWindow(MainWindowProc, "BrixMainProcRestore", "main", GetModuleHandleA(nullptr),
                              SW_SHOWNORMAL, 100, 100, 1024, 768, WS_POPUP, nullptr);
    ASSERT_NE(nullptr, main->hwnd);
    mainWindow = main;
    ShowWindow(hwnd, SW_MINIMIZE);
    ShowWindow(main->hwnd, SW_MINIMIZE);
    Send(UM_RESTOREWINDOW);  // the fixture's window is not the main window's
    EXPECT_TRUE(IsIconic(hwnd));
    EXPECT_TRUE(IsIconic(main->hwnd));
    EXPECT_EQ(0, SendMessageA(main->hwnd, UM_RESTOREWINDOW, 0, 0));
    EXPECT_FALSE(IsIconic(main->hwnd));
    mainWindow = nullptr;
    DestroyWindow(main->hwnd);
    delete main;
}

// The session may always end; the window stays until Windows ends the process.
TEST_F(MainWindowFixture, TheSessionMayEndAndTheWindowStays) {
    EXPECT_NE(0, Send(WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF));
    EXPECT_EQ(0, Send(WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF));
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_FALSE(TakeQuitMessage());
}

TEST_F(MainWindowFixture, OtherMessagesGoToTheDefaultProcedure) {
    SetWindowTextA(hwnd, "renamed");  // WM_SETTEXT is DefWindowProc's job
    char text[16] = {};
    GetWindowTextA(hwnd, text, sizeof(text));
    EXPECT_STREQ("renamed", text);
}

// Alt is down in bit 29 of a system key's lParam, the key was down already in bit 30.
const LPARAM kAltDown = LPARAM(1) << 29;
const LPARAM kHeld = LPARAM(1) << 30;

TEST_F(MainWindowFixture, SizeChangesScaleThePictureButMinimisingKeepsTheScale) {
    EXPECT_EQ(0, Send(WM_SIZE, SIZE_RESTORED, MAKELPARAM(1920, 1080)));
    const RECT& picture = CPresentation::Instance().Scale().Picture();
    EXPECT_EQ(240, picture.left);
    EXPECT_EQ(1680, picture.right);
    EXPECT_EQ(1080, picture.bottom);
    EXPECT_EQ(0, Send(WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(0, 0)));
    EXPECT_EQ(1920, CPresentation::Instance().Scale().ClientWidth());
    EXPECT_EQ(0, Send(WM_SIZE, SIZE_RESTORED, MAKELPARAM(1024, 768)));
    EXPECT_FALSE(CPresentation::Instance().IsScaled());
}

TEST_F(MainWindowFixture, AltEnterSwitchesTheScreenChoiceOncePerPressAndKeepsIt) {
    ASSERT_EQ(0, CInitialization::windowed);
    EXPECT_EQ(0, Send(WM_SYSKEYDOWN, VK_RETURN, kAltDown));
    EXPECT_EQ(1, CInitialization::windowed);
    // Held down, the key repeats: nothing more happens until it is pressed again.
    EXPECT_EQ(0, Send(WM_SYSKEYDOWN, VK_RETURN, kAltDown | kHeld));
    EXPECT_EQ(1, CInitialization::windowed);
    // The options file was written with the choice: a fresh load reads it back.
    CInitialization::windowed = 0;
    CInitialization::Instance()->Load();
    EXPECT_EQ(1, CInitialization::windowed);
    EXPECT_EQ(0, Send(WM_SYSKEYDOWN, VK_RETURN, kAltDown));
    EXPECT_EQ(0, CInitialization::windowed);
    // Enter's character under Alt would only beep.
    EXPECT_EQ(0, Send(WM_SYSCHAR, VK_RETURN, kAltDown));
}

TEST_F(MainWindowFixture, OtherSystemKeysAreLeftToTheDefaultProcedure) {
    Send(WM_SYSKEYDOWN, 'Q', kAltDown);
    EXPECT_EQ(0, CInitialization::windowed);
    // F10 comes without Alt.
    Send(WM_SYSKEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(0, CInitialization::windowed);
}

}  // namespace

TEST_F(MainWindowFixture, TheWindowAsksTheTabletServicesForNoPressAndHoldAndNoFlicks) {
    const DWORD flags = static_cast<DWORD>(
        reinterpret_cast<ULONG_PTR>(GetPropW(hwnd, L"MicrosoftTabletPenServiceProperty")));
    EXPECT_NE(0u, flags & TABLET_DISABLE_PRESSANDHOLD);
    EXPECT_NE(0u, flags & TABLET_DISABLE_FLICKS);
    EXPECT_NE(0u, flags & TABLET_DISABLE_FLICKFALLBACKKEYS);
    EXPECT_NE(0u, flags & TABLET_DISABLE_PENTAPFEEDBACK);
    EXPECT_NE(0u, flags & TABLET_DISABLE_PENBARRELFEEDBACK);
    // The same answer to the services that ask by message.
    EXPECT_EQ(static_cast<LRESULT>(flags), Send(WM_TABLET_QUERYSYSTEMGESTURESTATUS));
    // Gone with the window.
    Send(WM_DESTROY);
    EXPECT_EQ(nullptr, GetPropW(hwnd, L"MicrosoftTabletPenServiceProperty"));
    TakeQuitMessage();
}
