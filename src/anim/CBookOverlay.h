#pragma once

// The picture book as the board view shows it: while it is open the view's picture is
// the book's instead of the board's scene, and the scene underneath stays as it was, to
// come back when the book closes. The book is drawn once, as it opens, into a picture of
// its own; the view copies from it whatever area it recomposes.

#include <windows.h>

#include <vector>

#include "game/BookLayout.h"
#include "game/PageProgress.h"
#include "game/PictureBook.h"
#include "imaging/CDIBImage.h"

class CBookOverlay {
public:
    virtual ~CBookOverlay() {}

    bool IsOpen() const { return open; }
    // Draws the book over background (the board's, or plain wood without it) from how far
    // each page has come, page 1 first, and opens it. False, and closed, when there was
    // no memory for its picture.
    bool Open(const CDIBImage* background, const std::vector<PageProgress>& pages);
    void Close() { open = false; }
    // The area clip of the book's picture into target at the same place, kept inside both.
    void Draw(CDIBImage* target, const RECT& clip) const;
    // The page whose card lies under the game point (x, y); 0 off the cards.
    static int PageAt(int x, int y) { return BookPageAt(x, y); }

    // One image the cards are made of read ahead (CPictureBook::ReadAhead); false once
    // every one is kept.
    bool ReadAhead() { return pictures.ReadAhead(); }

    // Draws the cards, keeping their images from one opening to the next.
    CPictureBook pictures;

private:
    CDIBImage picture{0, 0};
    bool open = false;
};
