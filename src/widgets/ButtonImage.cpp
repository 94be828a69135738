#include "widgets/ButtonImage.h"

CButtonImage::~CButtonImage() {}

void CButtonImage::ShowState(HDC dc, int requested, POINT point) {
    const int frames = frameSet ? frameSet->frameCount : 0;
    const ButtonLook next = NextButtonLook({state, frame}, requested, frames);
    state = next.state;
    frame = next.frame;
    DrawFrame(dc, frame, point);
}
