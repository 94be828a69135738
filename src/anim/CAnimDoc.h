#pragma once

#include "anim/CAnimDocBase.h"

class CPageSelector;

// Where the pages a player left are kept. The document writes the page it leaves and
// asks for the page it shows; without a store every page is built fresh.
class CPageStore {
public:
    virtual ~CPageStore() {}
    // Writes every piece sprite of the current page.
    virtual void WriteSaveFile() = 0;
    // Recreates the current page's sprites from what was stored; false when nothing
    // was, and the page must be built from its layout.
    virtual bool OpenSaveFileRead() = 0;
};

// The catalogue's scene: the page selector says which page is shown; a page is built
// from its save file or from its layout, with the board's buttons and label in front.
class CAnimDoc : public CAnimDocBase {
public:
    CAnimDoc();
    ~CAnimDoc() override;

    // Builds the current page's scene.
    void BuildScene(HWND window);
    // Saves the page, then steps: 0 previous page, 1 next page, anything else the same
    // page; then builds the page. A drag in progress is ended first.
    void ChangePage(int direction);

    // Wires the view to the scene: the document and its sprite list report to it and
    // it composes this document. Until then nothing is reported to anybody.
    void LinkView(CAnimView* animView);

    CPageSelector* pages;
    CPageStore* saveOps;
};
