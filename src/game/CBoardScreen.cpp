/*
 * Runs the board screen: Enter prepares the label frames, the page selector and the scene, and
 * painting then draws the page label over the refreshed background.
 */
#include "game/CBoardScreen.h"

#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "app/Globals.h"
#include "game/BoardSprites.h"
#include "game/CPageSelector.h"
#include "game/ScreenImages.h"

namespace {

// How long a key's press shows the button pushed before its command runs.
const DWORD kPressMilliseconds = 125;

}  // namespace

void CBoardScreen::Enter(HWND window) {
    label.SetFrameSet(&pageLabelFrames);
    label.LoadFrames(window);
    pages = CPageSelector::Instance();
    document.BuildScene(window);
}

void CBoardScreen::DrawLabel(HDC dc) {
    // pages is null until Enter has run, and nothing is drawn before that.
    if (pages) label.DrawFrame(dc, pages->page, POINT{kPageLabelX, kPageLabelY});
}

void CBoardScreen::Paint(HDC dc) {
    view.RefreshBackground();
    DrawLabel(dc);
}

void CBoardScreen::CreateControls(HWND window) {
    // The five button windows belong to the board's button group.
    InvalidateRect(window, nullptr, FALSE);
}

void CBoardScreen::DestroyControls() {}

void CBoardScreen::DrawItem(const DRAWITEMSTRUCT*, int) {}

void CBoardScreen::SetupButtons(HWND) { FillBoardButtonFrames(); }

void CBoardScreen::PressButton(HWND window, int id) {
    HWND button = GetDlgItem(window, id);
    // SendMessageA returns only after the button has handled the change, so the pushed state is
    // set before the wait, which blocks this thread.
    if (button) SendMessageA(button, BM_SETSTATE, 1, 0);
    Sleep(kPressMilliseconds);
    if (button) SendMessageA(button, BM_SETSTATE, 0, 0);
    // Posted, so the command runs from the message queue after this method has returned.
    PostMessageA(window, WM_COMMAND, id, 0);
}

void CBoardScreen::RedrawPageLabel(HWND window) {
    HDC dc = GetDC(window);
    DrawLabel(dc);
    ReleaseDC(window, dc);
}
