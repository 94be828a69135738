#pragma once

#include "screens/CScreen.h"
#include "imaging/CFramedDIBSection.h"

class CAnimDoc;
class CAnimView;
class CPageSelector;
class CTrackingButtonGroup;

// The board screen: the page the view draws, five buttons along the bottom edge and
// the page label between the page buttons.
class CBoardScreen : public CScreen {
public:
    // The scene it shows, the view that draws it and the board's buttons.
    CBoardScreen(CAnimDoc& document, CAnimView& view, CTrackingButtonGroup& buttons)
        : pages(nullptr), document(document), view(view), buttons(buttons) {}
    ~CBoardScreen() override {}
    void Enter(HWND window) override;
    void Paint(HDC dc) override;
    void CreateControls(HWND window) override;
    void DestroyControls() override;
    void DrawItem(const DRAWITEMSTRUCT* item, int id) override;

    // Fills the five board-button descriptors and loads their images; no windows yet.
    void SetupButtons(HWND window);
    // Reads the label's picture, which Enter otherwise reads: at start, behind the title.
    void ReadLabel(HWND window);
    // Makes the five button windows on window, hidden, behind the title: CreateControls
    // then only shows them.
    void MakeControls(HWND window);
    // A key's press of button id: its window shows the pushed look for 125 ms, then
    // WM_COMMAND id is posted to the main window, as a click would send it.
    void PressButton(HWND window, int id);
    // Has the current page's label cell drawn at the window's next paint.
    void RedrawPageLabel(HWND window);

    CFramedDIBSection label;
    CPageSelector* pages;

private:
    void DrawLabel(HDC dc);

    CAnimDoc& document;
    CAnimView& view;
    CTrackingButtonGroup& buttons;
    // The main window it was entered on, which the view redraws into on every paint.
    HWND boardWindow = nullptr;
};
