#include "widgets/ButtonImage.h"

#include "anim/CAnimView.h"
#include "app/Globals.h"

CButtonImage::~CButtonImage() {}

void CButtonImage::ShowState(HDC dc, int requested, POINT point) {
    const int frames = frameSet ? frameSet->frameCount : 0;
    const ButtonLook next = NextButtonLook({state, frame}, requested, frames);
    state = next.state;
    frame = next.frame;
    DrawFrame(dc, frame, point);
}

void CButtonImage::ShowStateAndNotify(HDC dc, int requested, POINT point) {
    ShowState(dc, requested, point);
    if (frameSet) view.SetSpriteRow(frameSet->commandId, frame);
}
