#include "anim/CAnimDoc.h"

#include <memory>

#include "anim/CAnimView.h"
#include "game/BoardSprites.h"
#include "game/Catalogue.h"
#include "game/CPageSelector.h"
#include "game/PageRestore.h"
#include "imaging/CDIBImage.h"
#include "sprites/CPieceGroups.h"
#include "sprites/CSprite.h"

CAnimDoc::CAnimDoc() : pages(CPageSelector::Instance()), saveOps(0) {}

CAnimDoc::~CAnimDoc() {}

void CAnimDoc::BuildScene(HWND window) {
    // Every page has the same background: once set it serves every page after. Without
    // one the scene is emptied all the same (RestartScene).
    CDIBImage* image = background ? nullptr : pictures.TakeBackground();
    if (!image || !SetBackground(window, image)) {
        delete image;
        RestartScene(window);
    }
    unmade.clear();

    const int page = pages->page;
    const PageLayout* layout = GetPageLayout(page);
    if (layout) {
        groups->looseBase = layout->lists[PieceSetLoose][0].index;
        groups->count = LayoutPieceCount(*layout);
        groups->holeBase = layout->lists[PieceSetHole][0].index;
        groups->placedBase = layout->lists[PieceSetPlaced][0].index;
        groups->liftedBase = layout->lists[PieceSetLifted][0].index;
    }

    // Without a save, the fresh page: loose pieces, holes, placed and lifted pieces.
    if (layout && (!saveOps || !saveOps->OpenSaveFileRead())) RestoreSprites({});

    for (int b = 0; b < boardButtonCount; ++b)
        CreateGridSprite(BoardButtonSprite(boardButtons[b]), pictures.ButtonStrip(b),
                         boardButtons[b].commandId);
    CreateGridSprite(PageLabelSprite(page), pictures.LabelStrip(), pageLabelId);
    // Read ahead for this page alone: a later page reads its own pieces.
    piecesAhead.Forget();
}

bool CAnimDoc::ReadPageAhead() { return piecesAhead.ReadNext(pages->page); }

void CAnimDoc::LinkView(CAnimView* animView) {
    animView->SetDocument(this);
    SetView(animView);
    sprites.SetView(animView);
}

void CAnimDoc::ChangePage(HWND window, int direction) {
    // A piece in the player's hand goes back where it lay, so the page is saved whole
    // and no sprite of the old scene stays in use.
    if (view) view->CancelDrag(window);
    SavePage();
    if (direction == 1) {
        pages->NextPage();
    } else if (direction == 0) {
        pages->PreviousPage();
    }
    BuildScene(window);
}

void CAnimDoc::GoToPage(HWND window, int page) {
    if (view) view->CancelDrag(window);
    SavePage();
    pages->page = page;
    BuildScene(window);
}

void CAnimDoc::SavePage() {
    if (saveOps) saveOps->WriteSaveFile();
}

void CAnimDoc::DeleteContents() {
    CAnimDocBase::DeleteContents();
    unmade.clear();
    pictures.Forget();
    piecesAhead.Forget();
}

int CAnimDoc::StoredSpriteLimit() {
    const PageLayout* layout = GetPageLayout(pages->page);
    return layout ? PageSpriteCount(*layout) : 0;
}

void CAnimDoc::RestoreSprites(const std::vector<SaveRecord>& records) {
    unmade.clear();
    const PageLayout* layout = GetPageLayout(pages->page);
    if (!layout) return;
    const RestoredPage page = RestorePage(records, *layout);
    for (const SaveRecord& record : page.sprites) {
        const POINT at = {record.x, record.y};
        std::unique_ptr<CDIBImage> ahead = piecesAhead.Take(pages->page, record.id);
        CSprite* sprite = ahead ? CreateSprite(*ahead, record.id, at) : CreateSprite(DataFileName(record.id), record.id, at);
        // z and mirrored stay as made: the order of creation restores the stacking.
        if (sprite)
            sprite->SetVisible(record.visible);
        else
            unmade.push_back(record);
    }
    if (view) view->RestartCount(page.placedCount);
}
