#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "anim/CCursorChoice.h"
#include "game/CPageSelector.h"
#include "game/Catalogue.h"
#include "game/CSoundEffects.h"
#include "support/BoardFixture.h"
#include "support/RecordingOutput.h"

// The descriptors a fresh build of the page makes its sprites from, set by set in the
// order it makes them.
inline std::vector<SpriteSpec> PageSprites(int page) {
    std::vector<SpriteSpec> specs;
    const PageLayout* layout = GetPageLayout(page);
    for (int set = 0; set < pieceSetCount; ++set)
        for (const SpriteSpec* e = layout->lists[set]; e->index != -1; ++e) specs.push_back(*e);
    return specs;
}

// The ids of the page's own sprites, in the same order.
inline std::vector<int> PageSpriteIds(int page) {
    std::vector<int> ids;
    for (const SpriteSpec& e : PageSprites(page)) ids.push_back(e.index);
    return ids;
}

// Keeps the cursor the view chose and counts how often it was shown.
class RecordingCursors : public CCursorChoice {
public:
    void Select(int kind) override { selected = kind; }
    void Apply() const override { ++applied; }
    int Selected() const override { return selected; }
    int selected = Arrow;
    mutable int applied = 0;
};

// A document wired to its own view and a hidden window, starting on page 1; every
// scene and drag is gone again after each test.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = boardfixture::MakeWindow();
        CPageSelector::Instance()->page = 1;
        doc.LinkView(&view);
    }
    void TearDown() override {
        view.CancelDrag(window);
        doc.DeleteContents();
        CPageSelector::Instance()->page = 1;
        view.ReleaseWindowDC();
        DestroyWindow(window);
    }

    std::vector<int> IdsBackToFront() {
        std::vector<int> ids;
        for (CSprite* s = doc.sprites.First(); s; s = doc.sprites.Next()) ids.push_back(s->GetId());
        return ids;
    }

    HWND window = 0;
    CAnimDoc doc;
    RecordingCursors cursors;
    CAnimView view{cursors};
};

// A page (page 1 unless the suite sets `page` before SetUp) built and drawn, played with
// the pointer as a player would; the sounds asked for are recorded. A suite on a fixture
// game makes its game directory with pieces of kPieceW x kPieceH.
class PlayTest : public SceneTest {
public:
    // Fixture pieces have a transparent top-left quarter, so a press at (+70, +60) of a
    // lifted piece is opaque and one at (+10, +10) is not.
    static const int kPieceW = 100, kPieceH = 80;

protected:
    void SetUp() override {
        SceneTest::SetUp();
        previousOutput = view.sounds->SetOutput(&sounds);
        CPageSelector::Instance()->page = page;
        doc.BuildScene(window);
        view.Redraw(window);
        cursors.Select(CCursorChoice::Arrow);
    }
    void TearDown() override {
        view.sounds->SetOutput(previousOutput);
        SceneTest::TearDown();
    }

    const SpriteSpec& Spec(int set, int k) { return GetPageLayout(page)->lists[set][k]; }
    CSprite* Piece(int set, int k) { return doc.FindSprite(Spec(set, k).index); }

    // Picks piece k up at an opaque point of its resting lifted sprite.
    void PickUp(int k) {
        const SpriteSpec& o = Spec(PieceSetLifted, k);
        view.OnLButtonDown(window, o.x + 70, o.y + 60);
    }
    // Drops the dragged piece so that its lifted sprite's top-left lands at (x, y).
    void DropWithSpriteAt(int x, int y) {
        const int px = x + view.grabX, py = y + view.grabY;
        view.OnMouseMove(window, px, py);
        view.OnLButtonUp(window, px, py);
    }
    // Where the lifted sprite must lie to sit exactly on piece k's hole, plus (dx, dy).
    void DropOnOwnHole(int k, int dx, int dy) {
        const SpriteSpec& h = Spec(PieceSetHole, k);
        DropWithSpriteAt(h.x + CAnimView::kPlaceOffsetX + dx, h.y + CAnimView::kPlaceOffsetY + dy);
    }

    int page = 1;
    RecordingOutput sounds;
    CSoundOutput* previousOutput = nullptr;
};
