#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "game/CPageSelector.h"
#include "support/BoardFixture.h"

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
        DestroyWindow(window);
    }

    std::vector<int> IdsBackToFront() {
        std::vector<int> ids;
        for (CSprite* s = doc.sprites.First(); s; s = doc.sprites.Next()) ids.push_back(s->GetId());
        return ids;
    }

    HWND window = 0;
    CAnimDoc doc;
    CAnimView view;
};
