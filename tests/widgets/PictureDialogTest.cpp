#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/ids/Commands.h"
#include "game/ids/ScreenSize.h"
#include "imaging/CPresentation.h"
#include "widgets/DialogTemplate.h"
#include "support/TestWindow.h"
#include "widgets/PictureDialog.h"
#include "widgets/YesNoDialog.h"

namespace {

// While a modal dialog runs, its own loop dispatches the thread's messages; a
// thread timer therefore gets to act on the open dialog from inside that loop.
std::function<void(HWND)> dialogScript;
bool scriptRan = false;

// Thread timers outlive the dialog that set them; a watchdog left over from one test
// would end the next test's dialog before its script ran. Every test kills its own.
std::vector<UINT_PTR> timers;

void StartTimer(UINT ms, TIMERPROC proc) { timers.push_back(SetTimer(nullptr, 0, ms, proc)); }

void KillTimers() {
    for (UINT_PTR id : timers) KillTimer(nullptr, id);
    timers.clear();
}

BOOL CALLBACK FindDialogWindow(HWND w, LPARAM found) {
    char name[16] = {};
    GetClassNameA(w, name, sizeof name);
    if (lstrcmpA(name, "#32770") == 0 && IsWindowVisible(w)) {
        *reinterpret_cast<HWND*>(found) = w;
        return FALSE;
    }
    return TRUE;
}

HWND FindOpenDialog() {
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialogWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

void CALLBACK RunScript(HWND, UINT, UINT_PTR id, DWORD) {
    HWND dialog = FindOpenDialog();
    if (!dialog) return;  // not shown yet: try on the next tick
    KillTimer(nullptr, id);
    scriptRan = true;
    dialogScript(dialog);
}

// A step that gives the dialog loop time to act on what the script posted, then
// ends the dialog with 99 if it is still open, so a failing test cannot hang.
void CALLBACK Watchdog(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    if (HWND dialog = FindOpenDialog()) EndDialog(dialog, 99);
}

class PictureDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        FillDialogLayouts();
        owner = MakeTestWindow(1024, 768, DefWindowProcA, WS_POPUP | WS_VISIBLE);
        ASSERT_NE(nullptr, owner);
        scriptRan = false;
    }
    void TearDown() override { DestroyWindow(owner); }

    INT_PTR Run(int layout, DLGPROC proc, std::function<void(HWND)> script) {
        dialogScript = std::move(script);
        StartTimer(30, RunScript);
        StartTimer(3000, Watchdog);
        INT_PTR result = RunPictureDialog(owner, layout, proc, "AboutDialogBkg");
        KillTimers();
        EXPECT_TRUE(scriptRan);
        return result;
    }

    HWND owner = nullptr;
};

// Pixels of n dialog units, as the dialog manager converts them.
int PixelsX(int du) { return MulDiv(du, LOWORD(GetDialogBaseUnits()), 4); }
int PixelsY(int du) { return MulDiv(du, HIWORD(GetDialogBaseUnits()), 8); }

TEST_F(PictureDialogTest, OkLayoutIsCentredAndButtonClickEndsWithOne) {
    RECT dialogRect = {}, buttonRect = {};
    const INT_PTR result = Run(0, OkDialogProc, [&](HWND dialog) {
        GetWindowRect(dialog, &dialogRect);
        HWND button = GetDlgItem(dialog, IDOK);
        GetWindowRect(button, &buttonRect);
        SendMessageA(button, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(1, result);
    const int w = dialogRect.right - dialogRect.left, h = dialogRect.bottom - dialogRect.top;
    const LONG units = GetDialogBaseUnits();
    EXPECT_EQ(PixelsX(180 * 8 / LOWORD(units)), w);
    EXPECT_EQ(PixelsY(180 * 16 / HIWORD(units)), h);
    EXPECT_NEAR(360, w, 4);
    EXPECT_NEAR(360, h, 4);
    EXPECT_EQ((1024 - w) / 2, dialogRect.left);
    EXPECT_EQ((768 - h) / 2, dialogRect.top);
    EXPECT_NEAR(114, buttonRect.left - dialogRect.left, 3);
    EXPECT_NEAR(296, buttonRect.top - dialogRect.top, 3);
    EXPECT_NEAR(128, buttonRect.right - buttonRect.left, 3);
    EXPECT_NEAR(50, buttonRect.bottom - buttonRect.top, 3);
}

TEST_F(PictureDialogTest, EscapeEndsOkDialogWithTwo) {
    const INT_PTR result = Run(0, OkDialogProc, [](HWND dialog) {
        PostMessageA(GetFocus() ? GetFocus() : dialog, WM_KEYDOWN, VK_ESCAPE, 1);
    });
    EXPECT_EQ(2, result);
}

TEST_F(PictureDialogTest, OnlyPlainCommandsEndADialog) {
    bool openAfterNotification = false;
    const INT_PTR result = Run(0, OkDialogProc, [&](HWND dialog) {
        HWND button = GetDlgItem(dialog, IDOK);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_SETFOCUS), reinterpret_cast<LPARAM>(button));
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, 1), 0);
        SendMessageA(dialog, WM_COMMAND, 3, 0);
        openAfterNotification = IsWindowVisible(dialog);
        SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_TRUE(openAfterNotification);
    EXPECT_EQ(2, result);
}

TEST_F(PictureDialogTest, EndingDialogIgnoresEscapeAndCoversTheOwner) {
    RECT dialogRect = {};
    bool openAfterEscape = false;
    const INT_PTR result = Run(1, QuitDialogProc, [&](HWND dialog) {
        GetWindowRect(dialog, &dialogRect);
        SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        openAfterEscape = IsWindowVisible(dialog);
        SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    });
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(1, result);
    EXPECT_NEAR(1024, dialogRect.right - dialogRect.left, 6);
    EXPECT_NEAR(768, dialogRect.bottom - dialogRect.top, 6);
    EXPECT_EQ((1024 - (dialogRect.right - dialogRect.left)) / 2, dialogRect.left);
    EXPECT_EQ((768 - (dialogRect.bottom - dialogRect.top)) / 2, dialogRect.top);
}

// The platform may minimise the owner while a dialog is up; the owner is told to come
// back once the dialog has ended, and only then.
TEST_F(PictureDialogTest, AnOwnerMinimisedWhileTheDialogRanIsAskedToComeBack) {
    for (bool minimise : {false, true}) {
        SCOPED_TRACE(minimise ? "minimised" : "as it was");
        MSG message;
        while (PeekMessageA(&message, owner, UM_RESTOREWINDOW, UM_RESTOREWINDOW, PM_REMOVE)) {
        }
        bool askedWhileOpen = true;
        Run(0, OkDialogProc, [&](HWND dialog) {
            if (minimise) ShowWindow(owner, SW_MINIMIZE);
            MSG early;
            askedWhileOpen =
                PeekMessageA(&early, owner, UM_RESTOREWINDOW, UM_RESTOREWINDOW, PM_NOREMOVE) != 0;
            SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        });
        EXPECT_FALSE(askedWhileOpen);
        EXPECT_EQ(minimise, PeekMessageA(&message, owner, UM_RESTOREWINDOW, UM_RESTOREWINDOW,
                                         PM_REMOVE) != 0);
        ShowWindow(owner, SW_RESTORE);
    }
}

TEST_F(PictureDialogTest, PostedEscapeLeavesEndingDialogOpen) {
    const INT_PTR result = Run(1, QuitDialogProc, [](HWND dialog) {
        PostMessageA(GetFocus() ? GetFocus() : dialog, WM_KEYDOWN, VK_ESCAPE, 1);
        StartTimer(300, Watchdog);
    });
    EXPECT_EQ(99, result);  // still open when the watchdog ended it
}

TEST_F(PictureDialogTest, CentringUsesTheParentsRightAndBottomEdges) {
    MoveWindow(owner, 100, 50, 400, 300, FALSE);  // right edge 500, bottom 350
    HWND child = MakeTestWindow(200, 100, DefWindowProcA, WS_POPUP, owner);
    MoveWindow(child, 7, 7, 200, 100, FALSE);
    ASSERT_NE(nullptr, child);
    CenterOnParent(child, 0);
    RECT r = {};
    GetWindowRect(child, &r);
    EXPECT_EQ(150, r.left);
    EXPECT_EQ(125, r.top);
    EXPECT_EQ(200, r.right - r.left);
    EXPECT_EQ(100, r.bottom - r.top);
    CenterOnParent(child, -30);
    GetWindowRect(child, &r);
    EXPECT_EQ(95, r.top);

    // Edges left of the origin: (-1 - 200) / 2 truncates to -100.
    MoveWindow(owner, -401, -301, 400, 300, FALSE);
    CenterOnParent(child, 0);
    GetWindowRect(child, &r);
    EXPECT_EQ(-100, r.left);
    EXPECT_EQ(-50, r.top);
    DestroyWindow(child);
}

// A yes-or-no picture as the fresh start's: 360 x 360, yes on the left, no on the right.
const YesNoPicture kQuestion = {"AboutDialogBkg", SIZE{360, 360}, RECT{36, 240, 164, 340},
                                RECT{196, 240, 324, 340}, "OKButtonUp", "OKButtonDown",
                                "QuitButtonUp", "QuitButtonDown"};

struct YesNoDialogTest : PictureDialogTest {
    bool Ask(std::function<void(HWND)> script) {
        dialogScript = std::move(script);
        StartTimer(30, RunScript);
        StartTimer(3000, Watchdog);
        const bool yes = AskYesNo(owner, kQuestion);
        KillTimers();
        EXPECT_TRUE(scriptRan);
        return yes;
    }
};

RECT WithinDialog(HWND dialog, int id) {
    RECT d = {}, b = {};
    GetWindowRect(dialog, &d);
    GetWindowRect(GetDlgItem(dialog, id), &b);
    OffsetRect(&b, -d.left, -d.top);
    return b;
}

void ExpectNear(const RECT& expected, const RECT& seen, int slack) {
    EXPECT_NEAR(expected.left, seen.left, slack);
    EXPECT_NEAR(expected.top, seen.top, slack);
    EXPECT_NEAR(expected.right, seen.right, slack);
    EXPECT_NEAR(expected.bottom, seen.bottom, slack);
}

// The window the thread last gave the keyboard focus to. Read from a hook rather than
// GetFocus: while another program of the test run holds the foreground, the dialog is
// never activated and GetFocus says nothing, though the focus it set is where the keys go
// once it is.
HWND lastFocused = nullptr;
LRESULT CALLBACK RecordFocus(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_SETFOCUS) lastFocused = reinterpret_cast<HWND>(wParam);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(YesNoDialogTest, ItIsCentredWithItsButtonsInTheirPlacesAndTheKeyboardOnNo) {
    RECT dialogRect = {}, yes = {}, no = {};
    HWND focus = nullptr, noButton = nullptr;
    lastFocused = nullptr;
    HHOOK hook = SetWindowsHookExW(WH_CBT, RecordFocus, nullptr, GetCurrentThreadId());
    ASSERT_NE(nullptr, hook);
    EXPECT_FALSE(Ask([&](HWND dialog) {
        GetWindowRect(dialog, &dialogRect);
        yes = WithinDialog(dialog, IDYES);
        no = WithinDialog(dialog, IDNO);
        focus = lastFocused;
        noButton = GetDlgItem(dialog, IDNO);
        EndDialog(dialog, 99);
    }));
    UnhookWindowsHookEx(hook);
    EXPECT_NEAR(360, dialogRect.right - dialogRect.left, 4);
    EXPECT_NEAR(360, dialogRect.bottom - dialogRect.top, 4);
    EXPECT_EQ((1024 - (dialogRect.right - dialogRect.left)) / 2, dialogRect.left);
    EXPECT_EQ((768 - (dialogRect.bottom - dialogRect.top)) / 2, dialogRect.top);
    ExpectNear(kQuestion.yes, yes, 3);
    ExpectNear(kQuestion.no, no, 3);
    EXPECT_EQ(noButton, focus);
}

// Only a click on yes says yes; nothing a child may press by chance does.
TEST_F(YesNoDialogTest, OnlyAClickOnYesSaysYes) {
    const struct {
        const char* what;
        std::function<void(HWND)> act;
        bool yes;
    } cases[] = {
        {"a click on yes", [](HWND d) { SendMessageA(GetDlgItem(d, IDYES), BM_CLICK, 0, 0); }, true},
        {"a click on no", [](HWND d) { SendMessageA(GetDlgItem(d, IDNO), BM_CLICK, 0, 0); }, false},
        {"Escape", [](HWND d) { PostMessageA(GetFocus() ? GetFocus() : d, WM_KEYDOWN, VK_ESCAPE, 1); }, false},
        {"Space, on the button the keyboard starts on",
         [](HWND d) {
             PostMessageA(GetFocus() ? GetFocus() : d, WM_KEYDOWN, VK_SPACE, 1);
             PostMessageA(GetFocus() ? GetFocus() : d, WM_KEYUP, VK_SPACE, 0xC0000001);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.yes, Ask(c.act));
    }
}

TEST_F(YesNoDialogTest, EnterAndOtherCommandsLeaveTheQuestionOpen) {
    bool open = false;
    EXPECT_FALSE(Ask([&](HWND dialog) {
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDYES, BN_SETFOCUS), 0);
        SendMessageA(dialog, WM_COMMAND, 3, 0);
        open = IsWindowVisible(dialog) != 0;
        EndDialog(dialog, 99);
    }));
    EXPECT_TRUE(open);
}

// On a screen of another size the picture is scaled as the game's is, both buttons with it.
TEST_F(YesNoDialogTest, OnAScaledScreenBothButtonsScaleWithThePicture) {
    CPresentation& presentation = CPresentation::Instance();
    presentation.SetClientSize(2 * screenWidth, 2 * screenHeight);
    MoveWindow(owner, 0, 0, 2 * screenWidth, 2 * screenHeight, FALSE);
    RECT dialogRect = {}, yes = {}, no = {};
    Ask([&](HWND dialog) {
        GetWindowRect(dialog, &dialogRect);
        yes = WithinDialog(dialog, IDYES);
        no = WithinDialog(dialog, IDNO);
        SendMessageA(GetDlgItem(dialog, IDNO), BM_CLICK, 0, 0);
    });
    presentation.SetClientSize(screenWidth, screenHeight);
    EXPECT_NEAR(720, dialogRect.right - dialogRect.left, 8);
    EXPECT_NEAR(2048 / 2 - 360, dialogRect.left, 8);
    ExpectNear(RECT{72, 480, 328, 680}, yes, 6);
    ExpectNear(RECT{392, 480, 648, 680}, no, 6);
}

TEST(PictureDialogDrawing, TransparentControlColors) {
    HDC dc = CreateCompatibleDC(nullptr);
    SetBkMode(dc, OPAQUE);
    SetTextColor(dc, RGB(1, 2, 3));
    EXPECT_EQ(GetStockObject(NULL_BRUSH), TransparentControlColors(dc));
    EXPECT_EQ(TRANSPARENT, GetBkMode(dc));
    EXPECT_EQ(COLORREF(0), GetTextColor(dc));
    DeleteDC(dc);
}

// A name the program does not have draws nothing and still reports as the
// dialog procedures expect.
TEST(PictureDialogDrawing, MissingBitmapsDrawNothing) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP target = CreateCompatibleBitmap(screen, 8, 8);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, target);
    RECT all = {0, 0, 8, 8};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(1, PaintBackground(dc, "NoSuchDialogBkg", 0, 0));
    DRAWITEMSTRUCT item = {};
    item.hDC = dc;
    item.itemState = ODS_SELECTED;
    EXPECT_EQ(0, DrawBitmapButton(&item, "NoSuchDown", "NoSuchUp"));
    EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc, 3, 3));
    SelectObject(dc, old);
    DeleteObject(target);
    DeleteDC(dc);
}

}  // namespace
