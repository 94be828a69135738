#pragma once

#include "imaging/CDIBSection.h"

// A DIB section whose file holds several frames (rectangles of the picture), drawn one
// at a time. The frame set is compiled-in data; it is not owned.
class CFramedDIBSection : public CDIBSection {
public:
    CFramedDIBSection() : frameSet(nullptr) {}
    ~CFramedDIBSection() override {}

    // Draws frame k of the frame set; 0 without drawing when there is no such frame.
    virtual int DrawFrame(HDC dc, int32_t k, POINT point);
    virtual int DrawPart(HDC dc, POINT point, const struct FrameRect& rect);

    // Reads the frame set's file; failures leave only ReadSection's log lines.
    void LoadFrames(HWND window);

    void SetFrameSet(const FrameSet* set) { frameSet = set; }
    const FrameSet* GetFrameSet() const { return frameSet; }

protected:
    const FrameSet* frameSet;
};
