#pragma once

#include "anim/CAnimDocBase.h"
#include "persistence/CPageStore.h"

class CPageSelector;

// The catalogue's scene: the page selector says which page is shown; a page is built
// from its save file or from its layout, with the board's buttons and label in front.
class CAnimDoc : public CAnimDocBase {
public:
    CAnimDoc();
    ~CAnimDoc() override;

    // Builds the current page's scene.
    void BuildScene(HWND window);
    // Saves the page, then steps: 0 previous page, 1 next page, anything else the same
    // page; then builds the page for window. A drag in progress is ended first.
    void ChangePage(HWND window, int direction);

    // Wires the view to the scene: the document and its sprite list report to it and
    // it composes this document. Until then nothing is reported to anybody.
    void LinkView(CAnimView* animView);

    // CPageScene, for the current page: its sprites recreated whole (RestorePage) from
    // the records of its save, each at the front as it is made.
    int StoredSpriteLimit() override;
    std::vector<SaveRecord> RestoreSprites(const std::vector<SaveRecord>& records) override;

    CPageSelector* pages;
    CPageStore* saveOps;
};
