#include "app/CSleepyPicture.h"

#include "game/ids/Commands.h"
#include "base/Log.h"
#include "base/ScopedHandles.h"
#include "game/SleepyLayout.h"
#include "widgets/DialogTemplate.h"
#include "widgets/PictureDialog.h"

namespace {

const DialogItemDef noItems[] = {
    {0, 0, 0, 0, 0, 0, nullptr, nullptr, 0, {}},
};

// The size of the other small pictures, in table units of two pixels; no button.
const DialogLayout sleepyLayout = {
    {WS_POPUP, 0, 0, 0, sleepyPictureSize / 2, sleepyPictureSize / 2, L"", L"", L"", 0, L""},
    noItems};

SIZE ClientSize(HWND window) {
    RECT client = {};
    GetClientRect(window, &client);
    return SIZE{client.right - client.left, client.bottom - client.top};
}

}  // namespace

CSleepyPicture::~CSleepyPicture() { Release(); }

BedtimeAction CSleepyPicture::Run(HWND owner) {
    const ScopedGlobal memory(BuildDialogTemplate(sleepyLayout));
    const INT_PTR result =
        memory.IsOpen() ? RunDialogTemplate(owner, memory.Get(), Procedure, reinterpret_cast<LPARAM>(this)) : -1;
    Release();
    if (result == BedtimeWake || result == BedtimeQuit) return static_cast<BedtimeAction>(result);
    // It is bedtime all the same: the game ends without its picture.
    LogMessage("CSleepyPicture::Run: no dialog (%i)", static_cast<int>(result));
    return BedtimeQuit;
}

BedtimeAction CSleepyPicture::OnKey(unsigned key, bool ctrl, bool shift) {
    if (!word.Feed(key, ctrl, shift)) return BedtimeNone;
    return bedtime.OnParentGesture();
}

INT_PTR CALLBACK CSleepyPicture::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    CSleepyPicture* self = reinterpret_cast<CSleepyPicture*>(GetWindowLongPtrA(dialog, DWLP_USER));
    return self ? self->OnMessage(dialog, message, wParam) : 0;
}

INT_PTR CSleepyPicture::OnMessage(HWND dialog, UINT message, WPARAM wParam) {
    switch (message) {
    case WM_INITDIALOG:
        OnInit(dialog);
        SetTimer(dialog, kTimerId, kTickMs, nullptr);
        // With no control to take it, the keys must come to the dialog itself.
        SetFocus(dialog);
        return FALSE;
    case WM_TIMER:
        if (wParam != kTimerId) return FALSE;
        if (OnTick() == BedtimeQuit) {
            KillTimer(dialog, kTimerId);
            EndDialog(dialog, BedtimeQuit);
        } else if (bedtime.SleepyOpacity() != shownOpacity) {
            InvalidateRect(dialog, nullptr, FALSE);
        }
        return TRUE;
    case WM_KEYDOWN:
        if (OnKey(static_cast<unsigned>(wParam), GetKeyState(VK_CONTROL) < 0,
                  GetKeyState(VK_SHIFT) < 0) == BedtimeWake) {
            KillTimer(dialog, kTimerId);
            EndDialog(dialog, BedtimeWake);
        }
        return TRUE;
    case WM_COMMAND:
        // Enter, Escape and a close from the system: a child cannot send it away.
        return TRUE;
    case WM_ERASEBKGND:
        return TRUE;  // the paint covers the whole dialog
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(dialog, &paint);
        Paint(dialog, dc);
        EndPaint(dialog, &paint);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

void CSleepyPicture::OnInit(HWND dialog) {
    Release();
    PlaceOnPicture(dialog);
    const SIZE size = ClientSize(dialog);
    // Not shown yet: the owner's pixels there are still the board's (or the title's).
    HWND owner = GetParent(dialog);
    POINT at = {0, 0};
    ClientToScreen(dialog, &at);
    ScreenToClient(owner, &at);
    ScopedGetDC ownerDC(owner);
    behind = CreateCompatibleBitmap(ownerDC.Get(), size.cx, size.cy);
    picture = CreateCompatibleBitmap(ownerDC.Get(), sleepyPictureSize, sleepyPictureSize);
    ScopedMemoryDC memory(ownerDC.Get());
    if (behind) {
        ScopedSelectObject select(memory.Get(), behind);
        BitBlt(memory.Get(), 0, 0, size.cx, size.cy, ownerDC.Get(), at.x, at.y, SRCCOPY);
    }
    if (picture) {
        ScopedSelectObject select(memory.Get(), picture);
        // The words in the player's language: the platform picks the resource's language.
        PaintBackground(memory.Get(), sleepyPicture, 0, 0);
        PaintBackground(memory.Get(), sleepyWords, sleepyWordsX, sleepyWordsY);
    }
    shownOpacity = -1;
}

// What lies behind, then the picture over it at the clock's opacity, stretched to the
// dialog (the game's picture may be scaled); put together off screen, shown at once.
void CSleepyPicture::Paint(HWND dialog, HDC dc) {
    const SIZE size = ClientSize(dialog);
    const int opacity = bedtime.SleepyOpacity();
    ScopedGdiObject<HBITMAP> frame(CreateCompatibleBitmap(dc, size.cx, size.cy));
    ScopedMemoryDC frameDC(dc);
    ScopedSelectObject selectFrame(frameDC.Get(), frame.Get());
    ScopedMemoryDC source(dc);
    if (behind) {
        ScopedSelectObject select(source.Get(), behind);
        BitBlt(frameDC.Get(), 0, 0, size.cx, size.cy, source.Get(), 0, 0, SRCCOPY);
    }
    if (picture && opacity > 0) {
        ScopedSelectObject select(source.Get(), picture);
        if (opacity >= 255) {
            const int mode = SetStretchBltMode(frameDC.Get(), COLORONCOLOR);
            StretchBlt(frameDC.Get(), 0, 0, size.cx, size.cy, source.Get(), 0, 0, sleepyPictureSize,
                       sleepyPictureSize, SRCCOPY);
            SetStretchBltMode(frameDC.Get(), mode);
        } else {
            const BLENDFUNCTION blend = {AC_SRC_OVER, 0, static_cast<BYTE>(opacity), 0};
            GdiAlphaBlend(frameDC.Get(), 0, 0, size.cx, size.cy, source.Get(), 0, 0,
                          sleepyPictureSize, sleepyPictureSize, blend);
        }
    }
    BitBlt(dc, 0, 0, size.cx, size.cy, frameDC.Get(), 0, 0, SRCCOPY);
    shownOpacity = opacity;
}

void CSleepyPicture::Release() {
    if (behind) DeleteObject(behind);
    if (picture) DeleteObject(picture);
    behind = picture = nullptr;
}
