#pragma once

#include <windows.h>

class CDIBImage;

// The small padlock in the corner of the page label that tells a grown-up the child
// lock is on.
class CPadlockMark {
public:
    static const int kWidth = 12;
    static const int kHeight = 14;

    // Top-left corner of the padlock on the board.
    void Show(POINT at);
    void Hide() { shown = false; }
    bool IsShown() const { return shown; }
    RECT Bounds() const;
    void Draw(CDIBImage* destination, const RECT* clip) const;

private:
    POINT at = {0, 0};
    bool shown = false;
};
