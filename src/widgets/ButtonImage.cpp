/*
 * Turns a requested look into a frame through NextButtonLook, keeps both for the next request and
 * draws the frame; without a frame set the count is 0, so the frame stays unchanged.
 */
#include "widgets/ButtonImage.h"

#include "widgets/CButtonFaceSink.h"

CButtonImage::~CButtonImage() {}

void CButtonImage::ShowState(HDC dc, int requested, POINT point) {
    const int frames = frameSet ? frameSet->frameCount : 0;
    const ButtonLook next = NextButtonLook({state, frame}, requested, frames);
    state = next.state;
    frame = next.frame;
    DrawFrame(dc, frame, point);
}

void CButtonImage::ShowStateAndNotify(HDC dc, int requested, POINT point,
                                      CButtonFaceSink* faces) {
    ShowState(dc, requested, point);
    if (frameSet && faces) faces->SetSpriteRow(frameSet->commandId, frame);
}
