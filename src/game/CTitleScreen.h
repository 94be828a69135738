#pragma once

#include "game/CScreen.h"

// The title screen: a tiled background, the title picture centred on it, and one
// play button.
class CTitleScreen : public CScreen {
public:
    ~CTitleScreen() override {}
    void Enter(HWND window) override;
    void Paint(HDC dc) override;
    void CreateControls(HWND window) override;
    void DestroyControls() override;
    void DrawItem(const DRAWITEMSTRUCT* item, int id) override;
};
