#pragma once

#include "anim/CAnimDocBase.h"
#include "game/CBoardPictures.h"
#include "game/CPiecesAhead.h"
#include "persistence/CPageStore.h"

class CPageSelector;

// The catalogue's scene: the page selector says which page is shown; a page is built
// from its save file or from its layout, with the board's buttons and label in front.
// The pictures every page shows (the background, the button and label strips) are read
// once, at start (ReadBoardPictures) or for the first page built, and kept.
class CAnimDoc : public CAnimDocBase {
public:
    CAnimDoc();
    ~CAnimDoc() override;

    // Builds the current page's scene.
    void BuildScene(HWND window);
    // Reads the pictures every page shows, ahead of the first page.
    void ReadBoardPictures() { pictures.ReadAll(); }
    // Reads one more piece picture of the current page ahead of its build (CPiecesAhead),
    // for the first page, behind the title; false when none is left to read.
    bool ReadPageAhead();
    // Saves the page, then steps: 0 previous page, 1 next page, anything else the same
    // page; then builds the page for window. A drag in progress is ended first.
    void ChangePage(HWND window, int direction);
    // As ChangePage, straight to page `page` (1 to pageCount): the picture book's turn.
    void GoToPage(HWND window, int page);

    // Wires the view to the scene: the document and its sprite list report to it and
    // it composes this document. Until then nothing is reported to anybody.
    void LinkView(CAnimView* animView);

    // Writes the current page's save, as it is now (after a drop that places a piece,
    // after Clear, before the session ends).
    void SavePage();

    // Also forgets the records of sprites that could not be made, and drops the kept
    // pictures and those read ahead: the next page built reads them again.
    void DeleteContents() override;

    // CPageScene, for the current page: its sprites recreated whole (RestorePage) from
    // the records of its save, each at the front as it is made. A fresh page is made the
    // same way from no records.
    int StoredSpriteLimit() override;
    void RestoreSprites(const std::vector<SaveRecord>& records) override;
    const std::vector<SaveRecord>& UnmadeRecords() const override { return unmade; }

    CPageSelector* pages;
    CPageStore* saveOps;
    CBoardPictures pictures;
    CPiecesAhead piecesAhead;

private:
    // The current page's sprites whose image did not load, as its save or its layout
    // had them: a save keeps them, so the piece returns once its file is back.
    std::vector<SaveRecord> unmade;
};
