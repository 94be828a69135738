/*
 * Loads the board's shared pictures on demand through Kept, which fills an empty slot and
 * otherwise returns what the slot holds. The strips stay owned here, while the background can be
 * handed to the caller.
 */
#include "game/CBoardPictures.h"

#include "imaging/CDIBImage.h"

CBoardPictures::CBoardPictures() {}

CBoardPictures::~CBoardPictures() {}

const CDIBImage* CBoardPictures::Kept(std::unique_ptr<CDIBImage>& slot, const char* fileName) {
    if (slot) return slot.get();
    std::unique_ptr<CDIBImage> picture(new CDIBImage(0, 0));
    // ReadPath has logged why.
    if (!picture->ReadPath(fileName)) return nullptr;
    // The slot is filled only after a successful read, so a failure leaves it empty for another
    // try.
    slot = std::move(picture);
    return slot.get();
}

void CBoardPictures::ReadAll() {
    Kept(background, boardBackground.fileName);
    for (int b = 0; b < boardButtonCount; ++b) ButtonStrip(b);
    LabelStrip();
}

CDIBImage* CBoardPictures::TakeBackground() {
    Kept(background, boardBackground.fileName);
    // This empties the slot, so a later call reads the file again and hands over a separate
    // picture.
    return background.release();
}

const CDIBImage* CBoardPictures::ButtonStrip(int b) {
    if (b < 0 || b >= boardButtonCount) return nullptr;
    return Kept(buttons[b], boardButtons[b].fileName);
}

const CDIBImage* CBoardPictures::LabelStrip() { return Kept(label, pageLabelStrip.fileName); }

void CBoardPictures::Forget() {
    background.reset();
    for (std::unique_ptr<CDIBImage>& strip : buttons) strip.reset();
    label.reset();
}
