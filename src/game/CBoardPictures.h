#pragma once

#include <memory>

#include "game/ScreenLayout.h"

class CDIBImage;

// The pictures every page of the board shows: the background behind its pieces, the five
// button strips and the page label strip in front of them. Each is read from its file
// once (at start, or the first time it is asked for) and then kept, so a page turn
// reads only the page's own pieces. One that cannot be read is asked for again at the
// next page, as if nothing were kept.
class CBoardPictures {
public:
    CBoardPictures();
    virtual ~CBoardPictures();

    // Reads every picture not held yet.
    void ReadAll();
    // The background, handed over: the caller owns it from now on (the scene keeps it
    // for every page). Read now when it is not held; null when it cannot be read.
    CDIBImage* TakeBackground();
    // The background while it is held here (read and not yet taken), else null.
    const CDIBImage* Background() const { return background.get(); }
    // The strip of board button b (layout order), or null when it cannot be read.
    const CDIBImage* ButtonStrip(int b);
    // The page label strip, or null when it cannot be read.
    const CDIBImage* LabelStrip();
    // Drops every kept strip; the next ask reads its file again.
    void Forget();

private:
    const CDIBImage* Kept(std::unique_ptr<CDIBImage>& slot, const char* fileName);

    std::unique_ptr<CDIBImage> background;
    std::unique_ptr<CDIBImage> buttons[boardButtonCount];
    std::unique_ptr<CDIBImage> label;

    CBoardPictures(const CBoardPictures&) = delete;
    CBoardPictures& operator=(const CBoardPictures&) = delete;
};
