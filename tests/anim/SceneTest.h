#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "anim/CCursorChoice.h"
#include "game/CPageSelector.h"
#include "game/CSoundEffects.h"
#include "support/BoardFixture.h"

// Stands in for the sound device and keeps the name of every sound asked for.
class RecordingOutput : public CSoundOutput {
public:
    int PlayResource(HINSTANCE, const char* name, unsigned) override {
        played.push_back(name);
        return 1;
    }
    std::vector<std::string> played;
};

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
