#pragma once

#include <windows.h>

#include "anim/CDirtyRects.h"
#include "base/ScopedHandles.h"
#include "sprites/CDirtyRectSink.h"

class CDIBImage;
class CPresentation;

// The generic half of the board view: an off-screen picture of the whole board, the
// list of areas that changed, and the copy of those areas to the window. Nothing is
// drawn to the window except from the off-screen picture, so the board never flickers.
class CAnimViewBase : public CDirtyRectSink {
public:
    // useDibSection 1: the off-screen picture reaches the window through a GDI DIB
    // section copied with BitBlt; 0: plain memory copied with StretchDIBits.
    explicit CAnimViewBase(int useDibSection);
    virtual ~CAnimViewBase();

    // Recomposes an area (or, with none, everything) of the off-screen picture.
    virtual void Compose(const RECT* r) = 0;
    virtual void GetOffscreenRect(RECT& r) const;
    // The off-screen rectangle with 4 added to right and bottom. The game itself never
    // asks for it; it keeps its place between GetOffscreenRect and the view's
    // SetDocument in the fixed order of the view's virtual operations.
    virtual void GetFrameRect(RECT& r) const;

    // (Re)creates the off-screen picture in the background's size and format (with a
    // 32-bit section, one of that size already there is kept); its contents are left
    // for the next compose.
    int CreateOffscreen(HWND window, const CDIBImage* background);
    // CreateOffscreen ahead of the first page, its memory touched once: under Wine the
    // first compose into fresh memory cost the first board paint several milliseconds.
    int PrepareOffscreen(HWND window, const CDIBImage* background);
    // Bits per pixel of the DIB section, from the next CreateOffscreen on. 32 (the
    // default): the picture is composed in 24-bit memory and each area widened into a
    // 32-bit section on its way to the window, which the display takes without
    // converting; 24: the section holds the composed picture itself, and GDI converts
    // on every copy. The window shows the same pixels either way.
    void SetSectionDepth(int bits) { sectionDepth = bits == 24 ? 24 : 32; }
    void AddDirtyRect(const RECT& r) override;
    // Copies an area (none: the whole board) of the off-screen picture to the window,
    // clipped to the board.
    void BlitToWindow(HWND window, const RECT* r);
    // Composes every dirty area, then copies them all, then forgets them.
    void Redraw(HWND window);
    // The copies keep the window's device context from the first copy on; this gives
    // it back. Call it before the window is destroyed.
    void ReleaseWindowDC();

    // The presentation copies go through: the process-wide one unless another is set.
    void SetPresentation(CPresentation* p) { presentation = p; }
    CDIBImage* GetOffscreen() const { return offscreen; }
    const CDirtyRects& GetDirtyRects() const { return dirtyRects; }

protected:
    int useDibSection;
    ScopedGdiObject<HBITMAP> dibSection;
    RECT fullRect;
    CDirtyRects dirtyRects;
    CDIBImage* offscreen;
    // A memory context holding dibSection, declared after it, so the selection ends
    // first, then the context, then the section.
    ScopedMemoryDC sectionDC;
    ScopedSelectObject sectionDCBitmap;
    int sectionDepth;
    unsigned char* sectionPixels;
    // The device context of the window copies go to, kept from one copy to the next:
    // asking for it for every area cost as much as the copy.
    KeptWindowDC windowDC;
    CPresentation* presentation;

private:
    void DeleteSection();
    bool HoldSection(HDC like);
    HDC WindowDC(HWND window);
    void Widen(const RECT& r);

    CAnimViewBase(const CAnimViewBase&) = delete;
    CAnimViewBase& operator=(const CAnimViewBase&) = delete;
};
