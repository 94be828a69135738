#pragma once

#include <windows.h>

class CDIBImage;

// The ring that fills around a button while a grown-up holds it (or its key) with the
// child lock on: a rounded band just outside the button, lit clockwise from the top
// middle as the hold goes on, over a faint track of its whole length.
class CHoldRing {
public:
    static const int kGap = 3;        // between the button and the band
    static const int kThickness = 4;  // of the band
    static const int kCorner = 10;    // radius of its corners
    static const unsigned kFill = 0xFF7A1A;
    static const unsigned kTrack = 0xFFFFFF;

    // Around button, filled to progress (0 to 1).
    void Show(const RECT& button, double progress);
    void Hide() { shown = false; }
    bool IsShown() const { return shown; }
    double Progress() const { return progress; }
    // The band's area; empty while hidden.
    RECT Bounds() const;
    void Draw(CDIBImage* destination, const RECT* clip) const;
    // 0 off the band, 1 on its unlit part, 2 on its lit part (for tests).
    int Part(int x, int y) const;

private:
    RECT button = {0, 0, 0, 0};
    double progress = 0;
    bool shown = false;
};
