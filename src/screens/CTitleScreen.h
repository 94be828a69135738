#pragma once

#include "screens/CScreen.h"
#include "imaging/CFramedDIBSection.h"

class CPlainButtonGroup;

// The title screen: a tiled background, the title picture centred on it, and one
// play button.
class CTitleScreen : public CScreen {
public:
    // buttons: the play button's group.
    explicit CTitleScreen(CPlainButtonGroup& buttons) : buttons(buttons) {}
    ~CTitleScreen() override {}
    void Enter(HWND window) override;
    void Paint(HDC dc) override;
    void CreateControls(HWND window) override;
    void DestroyControls() override;
    // Hides the play button without drawing anything, ahead of its destruction: the
    // board's paint covers where it lay.
    void HideControls();
    void DrawItem(const DRAWITEMSTRUCT* item, int id) override;

    // Draws the screen into dc (of at least screenWidth x screenHeight) directly.
    void Compose(HDC dc);

    CFramedDIBSection picture;
    CFramedDIBSection tile;

private:
    CPlainButtonGroup& buttons;
};
