#include "anim/CAnimViewBase.h"

#include <cstring>

#include "base/Log.h"
#include "base/ScopedHandles.h"
#include "imaging/BlitRows.h"
#include "imaging/CDIBImage.h"
#include "imaging/CPresentation.h"

CAnimViewBase::CAnimViewBase(int dib)
    : useDibSection(dib),
      fullRect{0, 0, 0, 0},
      offscreen(0),
      sectionDepth(32),
      sectionPixels(0),
      presentation(&CPresentation::Instance()) {}

CAnimViewBase::~CAnimViewBase() {
    ReleaseWindowDC();
    delete offscreen;
    DeleteSection();
}

void CAnimViewBase::ReleaseWindowDC() { windowDC.Release(); }

HDC CAnimViewBase::WindowDC(HWND window) { return windowDC.For(window); }

void CAnimViewBase::DeleteSection() {
    sectionDCBitmap.Reset();
    sectionDC.Reset();
    dibSection.Reset();
    sectionPixels = 0;
}

void CAnimViewBase::GetOffscreenRect(RECT& r) const {
    r.left = r.top = 0;
    r.right = offscreen ? offscreen->GetWidth() : 0;
    r.bottom = offscreen ? offscreen->GetHeight() : 0;
}

void CAnimViewBase::GetFrameRect(RECT& r) const {
    GetOffscreenRect(r);
    r.right += 4;
    r.bottom += 4;
}

int CAnimViewBase::CreateOffscreen(HWND window, const CDIBImage* background) {
    // Every page has a board of the same size: the 32-bit section and the picture it is
    // widened from stay, as touching three fresh megabytes again on every page turn
    // cost more than a tenth of the turn.
    if (useDibSection && sectionDepth == 32 && sectionPixels && offscreen &&
        offscreen->GetWidth() == background->GetWidth() &&
        offscreen->GetHeight() == background->GetHeight())
        return 1;
    delete offscreen;
    offscreen = new CDIBImage(32, 32);
    ScopedGetDC reference(window);  // only to make the section compatible with the window
    HDC dc = reference.Get();
    int made = 0;
    if (useDibSection && sectionDepth == 32) {
        DeleteSection();
        BITMAPINFO wide = {};
        wide.bmiHeader = background->GetHeader()->bmiHeader;
        wide.bmiHeader.biBitCount = 32;
        wide.bmiHeader.biSizeImage = 0;
        void* bits = 0;
        dibSection.Reset(CreateDIBSection(dc, &wide, DIB_RGB_COLORS, &bits, 0, 0));
        sectionPixels = static_cast<unsigned char*>(bits);
        made = dibSection.Get() && bits &&
               offscreen->Create(background->GetWidth(), background->GetHeight());
        if (made) made = HoldSection(dc);
    } else if (useDibSection) {
        DeleteSection();
        void* bits = 0;
        // DIB_PAL_COLORS as the game always did; a 24-bit header has no colour table,
        // so it makes no difference.
        dibSection.Reset(
            CreateDIBSection(dc, background->GetHeader(), DIB_PAL_COLORS, &bits, 0, 0));
        made = dibSection.Get() && bits && offscreen->Attach(background->GetHeader(), bits);
        if (made) made = HoldSection(dc);
    } else {
        made = offscreen->Create(background->GetWidth(), background->GetHeight());
    }
    if (!made) {
        LogMessage("Failed to create off screen dib");
        delete offscreen;
        offscreen = 0;
        return 0;
    }
    return 1;
}

int CAnimViewBase::PrepareOffscreen(HWND window, const CDIBImage* background) {
    if (!background || !CreateOffscreen(window, background)) return 0;
    const size_t width = size_t(background->GetWidth()), height = size_t(background->GetHeight());
    std::memset(offscreen->GetPixels(), 0, size_t(CDIBImage::Stride(int32_t(width))) * height);
    if (sectionPixels && sectionDepth == 32) std::memset(sectionPixels, 0, 4 * width * height);
    return 1;
}

// The section stays selected into one memory context for its whole life: making a
// context for every copy to the window cost as much as the copy itself.
bool CAnimViewBase::HoldSection(HDC like) {
    sectionDC = ScopedMemoryDC(like);
    sectionDCBitmap = ScopedSelectObject(sectionDC.Get(), dibSection.Get());
    return sectionDC.Get() != nullptr;
}

void CAnimViewBase::AddDirtyRect(const RECT& r) { dirtyRects.Add(r); }

// The area of the composed picture into the 32-bit section, both bottom-up.
void CAnimViewBase::Widen(const RECT& r) {
    const int32_t width = offscreen->GetWidth(), height = offscreen->GetHeight();
    const int32_t w = r.right - r.left, h = r.bottom - r.top;
    const int32_t lowest = height - r.bottom;  // the area's first row in memory
    const BlitRows::Rect rows = {sectionPixels + (size_t(lowest) * width + r.left) * 4, 4 * width,
                                 offscreen->GetPixels() + size_t(lowest) * CDIBImage::Stride(width) +
                                     3 * r.left,
                                 CDIBImage::Stride(width), w, h};
    // GDI may still be reading the section for the last copy.
    GdiFlush();
    BlitRows::CopyTo32(rows);
}

void CAnimViewBase::BlitToWindow(HWND window, const RECT* area) {
    if (!offscreen) return;
    HDC windowDC = WindowDC(window);
    // Unscaled this is the window's context itself; scaled, the game-sized back surface,
    // which is put on the window once the area is there.
    HDC dc = presentation->Surface(windowDC);
    const bool scaled = dc != windowDC;
    RECT board;
    GetOffscreenRect(board);
    if (!area) {
        if (fullRect.right == 0) fullRect = board;
        area = &fullRect;
    }
    RECT r;
    if (RectIntersect(*area, board, &r)) {
        const int w = r.right - r.left;
        const int h = r.bottom - r.top;
        const ScreenScale& scale = presentation->Scale();
        if (scaled && board.right == scale.GameWidth() && board.bottom == scale.GameHeight()) {
            // Scaled straight from the composed picture, which is bottom-up: its top row
            // is its last in memory. The section is not needed for it; it is filled again
            // whole when the window goes back to the game's size (which repaints it all).
            const int32_t stride = CDIBImage::Stride(offscreen->GetWidth());
            presentation->PresentFrom(
                SourceRows{offscreen->GetPixels() + size_t(board.bottom - 1) * stride, -stride, 3},
                windowDC, r);
            return;
        }
        if (useDibSection) {
            if (sectionPixels) Widen(r);
            BitBlt(dc, r.left, r.top, w, h, sectionDC.Get(), r.left, r.top, SRCCOPY);
        } else {
            // Bottom-up rows: the source's lower-left corner is counted from the bottom.
            StretchDIBits(dc, r.left, r.top, w, h, r.left, board.bottom - r.bottom, w, h,
                          offscreen->GetPixels(), offscreen->GetHeader(), DIB_RGB_COLORS,
                          SRCCOPY);
        }
        // A board of another size than the game's went through the back surface.
        if (scaled) presentation->Present(windowDC, r);
    }
}

void CAnimViewBase::Redraw(HWND window) {
    // Compose everything first, so overlapping entries are copied from the finished picture.
    for (size_t i = 0; i < dirtyRects.Count(); ++i) {
        RECT r = dirtyRects[i];
        Compose(&r);
    }
    for (size_t i = 0; i < dirtyRects.Count(); ++i) {
        RECT r = dirtyRects[i];
        BlitToWindow(window, &r);
    }
    dirtyRects.Clear();
}
