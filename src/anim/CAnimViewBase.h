#pragma once

#include <windows.h>

#include "anim/CDirtyRects.h"
#include "sprites/CDirtyRectSink.h"

class CDIBImage;

// The generic half of the board view: an off-screen picture of the whole board, the
// list of areas that changed, and the copy of those areas to the window. Nothing is
// drawn to the window except from the off-screen picture, so the board never flickers.
class CAnimViewBase : public CDirtyRectSink {
public:
    // useDibSection 1: the off-screen pixels live in a GDI DIB section copied with
    // BitBlt; 0: plain memory copied with StretchDIBits.
    explicit CAnimViewBase(int useDibSection);
    virtual ~CAnimViewBase();

    // Recomposes an area (or, with none, everything) of the off-screen picture.
    virtual void Compose(const RECT* r) = 0;
    virtual void GetOffscreenRect(RECT& r) const;
    // The off-screen rectangle with 4 added to right and bottom.
    virtual void GetFrameRect(RECT& r) const;

    // (Re)creates the off-screen picture in the background's size and format; its
    // contents are left for the next compose.
    int CreateOffscreen(HWND window, const CDIBImage* background);
    void AddDirtyRect(const RECT& r) override;
    // Copies an area (none: the whole board) of the off-screen picture to the window,
    // clipped to the board.
    void BlitToWindow(HWND window, const RECT* r);
    // Composes every dirty area, then copies them all, then forgets them.
    void Redraw(HWND window);

    CDIBImage* GetOffscreen() const { return offscreen; }
    const CDirtyRects& GetDirtyRects() const { return dirtyRects; }

protected:
    int useDibSection;
    HBITMAP dibSection;
    RECT fullRect;
    CDirtyRects dirtyRects;
    CDIBImage* offscreen;
    // A memory context holding dibSection, and what it held before.
    HDC sectionDC;
    HGDIOBJ sectionDCBitmap;

private:
    void DeleteSection();

    CAnimViewBase(const CAnimViewBase&) = delete;
    CAnimViewBase& operator=(const CAnimViewBase&) = delete;
};
