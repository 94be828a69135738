#pragma once

// The picture of one button: a framed image whose frames are the button's faces,
// with the look it was last asked for.

#include "imaging/CFramedDIBSection.h"
#include "widgets/ButtonLook.h"

class CButtonFaceSink;

class CButtonImage : public CFramedDIBSection {
public:
    ~CButtonImage() override;

    // Moves to the look `requested` (see ButtonLook.h) and draws the frame it
    // selects at `point` of dc.
    void ShowState(HDC dc, int requested, POINT point);
    // ShowState, then faces (when given) has the sprite with the frame set's command id
    // show the same face, so the off-screen board agrees with the button window.
    void ShowStateAndNotify(HDC dc, int requested, POINT point, CButtonFaceSink* faces);

    int32_t state = ButtonInitial;
    int32_t frame = 0;
};
