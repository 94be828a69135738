#pragma once

// The board as the game builds it, in a plain popup window of the game's size, for the
// benchmarks run from dist/ (where the pictures are).

#include <windows.h>

#include <cstdio>

#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "app/CCursorSet.h"
#include "persistence/Paths.h"

struct BenchBoard {
    explicit BenchBoard(const char* title) {
        CaptureCurrentDirectory();
        window = CreateWindowExA(0, "STATIC", title, WS_POPUP | WS_VISIBLE, 0, 0, 1024, 768, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        doc.LinkView(&view);
        doc.BuildScene(window);
        if (!Ready()) std::printf("no board background: run from dist/\n");
    }
    bool Ready() const { return doc.background ? true : false; }

    HWND window = nullptr;
    CAnimDoc doc;
    CAnimView view{*CCursorSet::Instance()};
};
