#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "app/CAppController.h"
#include "app/Globals.h"
#include "game/ids/Commands.h"
#include "game/ids/PageCount.h"
#include "game/CPageSelector.h"
#include "game/Catalogue.h"
#include "game/FreshStart.h"
#include "persistence/CInitialization.h"
#include "persistence/Paths.h"
#include "persistence/PuzzleFileOps.h"
#include "sprites/CSprite.h"
#include "support/DialogAnswerer.h"
#include "support/TestFiles.h"
#include "support/TestWindow.h"
#include "widgets/DialogTemplate.h"

// The fresh start as the grown-ups' picture starts it: the yes-or-no picture, then every
// page new and the page shown new, or nothing at all.

namespace {

// Page p with its first two pieces placed.
std::vector<SaveRecord> PlayedRecords(int page) {
    std::vector<SaveRecord> records = FreshPageRecords(page);
    const PageLayout* layout = GetPageLayout(page);
    for (SaveRecord& record : records)
        for (int k : {0, 1}) {
            if (record.id == layout->lists[PieceSetLoose][k].index || record.id == layout->lists[PieceSetHole][k].index)
                record.visible = 0;
            if (record.id == layout->lists[PieceSetPlaced][k].index) record.visible = 1;
        }
    return records;
}

BOOL CALLBACK FindYesNo(HWND w, LPARAM found) {
    char name[16] = {};
    GetClassNameA(w, name, sizeof name);
    if (lstrcmpA(name, "#32770") == 0 && GetDlgItem(w, IDYES) && GetDlgItem(w, IDNO))
        *reinterpret_cast<bool*>(found) = true;
    return TRUE;
}

// A dialog with a yes and a no button is open on this thread.
bool ShowsYesAndNo() {
    bool found = false;
    EnumThreadWindows(GetCurrentThreadId(), FindYesNo, reinterpret_cast<LPARAM>(&found));
    return found;
}

// The pieces the board shows placed on its page: the placed sprites shown, and where the
// pieces' images are missing (this test's folder has none), the records kept for them.
int PlacedOnTheBoard() {
    const PageLayout* layout = GetPageLayout(CPageSelector::Instance()->page);
    int placed = 0;
    for (const SpriteSpec* e = layout->lists[PieceSetPlaced]; e->index != -1; ++e) {
        if (CSprite* sprite = document.FindSprite(e->index)) {
            placed += sprite->IsVisible() ? 1 : 0;
            continue;
        }
        for (const SaveRecord& record : document.UnmadeRecords())
            if (record.id == e->index) placed += record.visible ? 1 : 0;
    }
    return placed;
}

struct FreshStartControllerTest : ::testing::Test {
    void SetUp() override {
        currentScreen = previousScreen = nullptr;
        FillDialogLayouts();
        CInitialization::showDirections = 0;
        CreateDirectoryA("save2", nullptr);
        Bytes options;
        AppendString(options, "PUZLOPTN");
        for (int value : {512, 0, 1, 3}) AppendInt(options, value);
        WriteFileBytes("options2.dta", options);
        controller.OnCreate(window.hwnd, nullptr);
        ASSERT_EQ(3, CPageSelector::Instance()->page);
        optionsBefore = ReadFileBytes("options2.dta");
        PageSaveFiles()->Attach(&document);
        document.saveOps = PageSaveFiles();
        // Pages 3 and 4 played, the others never.
        for (int page = 1; page <= pageCount; ++page) std::remove(SavePath(page).c_str());
        for (int page : {3, 4})
            ASSERT_TRUE(PageSaveFiles()->WritePageRecords(SaveSlotName(page), 2, PlayedRecords(page)));
        for (int page = 1; page <= pageCount; ++page) before.push_back(ReadFileBytes(SavePath(page)));
        DialogAnswerer::seen.clear();
    }
    void TearDown() override {
        document.DeleteContents();
        document.saveOps = nullptr;
        PageSaveFiles()->Attach(nullptr);
        for (int page = 1; page <= pageCount; ++page) std::remove(SavePath(page).c_str());
        std::remove("options2.dta");
        CPageSelector::Instance()->page = 1;
        currentScreen = previousScreen = nullptr;
    }
    static std::string SavePath(int page) { return std::string(SaveSlotName(page)).substr(1); }

    void EnterBoard() {
        controller.OnCommand(window.hwnd, ID_PLAY);
        controller.mode = CAppController::ModeBoard;
        ASSERT_EQ(2, PlacedOnTheBoard()) << "page 3 comes back played";
    }

    CAppController controller;
    TestWindow window;
    DialogAnswerer answerer;
    Bytes optionsBefore;
    std::vector<Bytes> before;
};

TEST_F(FreshStartControllerTest, AYesPutsEveryPageBackToNewAndShowsThePageNew) {
    EnterBoard();
    DialogAnswerer::answer = IDYES;
    bool shownWithYesAndNo = false;
    DialogAnswerer::whileShown = [&] { shownWithYesAndNo = ShowsYesAndNo(); };
    controller.StartAfresh(window.hwnd);

    ASSERT_EQ(1u, DialogAnswerer::seen.size());
    EXPECT_NEAR(360, DialogAnswerer::seen[0].cx, 4);
    EXPECT_NEAR(360, DialogAnswerer::seen[0].cy, 4);
    EXPECT_TRUE(shownWithYesAndNo);
    for (int page = 1; page <= pageCount; ++page) {
        SCOPED_TRACE(page);
        std::vector<SaveRecord> records;
        ASSERT_EQ(PuzzleFileOps::SaveRead, PuzzleFileOps::ReadRecords(SavePath(page), 48, records));
        EXPECT_EQ(FreshPageRecords(page).size(), records.size());
        for (size_t i = 0; i < records.size(); ++i)
            EXPECT_EQ(FreshPageRecords(page)[i].visible, records[i].visible) << i;
        EXPECT_EQ(0, ReadFileBytes(SavePath(page))[16]) << "placed count";
    }
    // The page shown is the same page, new; the options are as they were.
    EXPECT_EQ(3, CPageSelector::Instance()->page);
    EXPECT_EQ(0, PlacedOnTheBoard());
    EXPECT_EQ(optionsBefore, ReadFileBytes("options2.dta"));
    // Leaving the page saves it new, not as it was played.
    document.ChangePage(window.hwnd, 1);
    document.ChangePage(window.hwnd, 0);
    EXPECT_EQ(0, PlacedOnTheBoard());
}

// No, Escape, and a dialog that does not come at all, change nothing: no file, no page.
TEST_F(FreshStartControllerTest, AnythingButYesChangesNothing) {
    const struct {
        const char* what;
        WPARAM answer;
        bool board;
    } cases[] = {{"no on the board", IDNO, true},
                 {"Escape on the board", IDCANCEL, true},
                 {"no on the title", IDNO, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.board && controller.mode != CAppController::ModeBoard) EnterBoard();
        DialogAnswerer::seen.clear();
        DialogAnswerer::answer = c.answer;
        controller.StartAfresh(window.hwnd);
        EXPECT_EQ(1u, DialogAnswerer::seen.size());
        for (int page = 1; page <= pageCount; ++page) EXPECT_EQ(before[page - 1], ReadFileBytes(SavePath(page))) << page;
        EXPECT_EQ(3, CPageSelector::Instance()->page);
        if (c.board) {
            EXPECT_EQ(2, PlacedOnTheBoard());
        }
        EXPECT_EQ(optionsBefore, ReadFileBytes("options2.dta"));
    }
}

// From the title (the grown-ups' picture opens there too) the saves are written new and
// the board, once entered, shows the page new.
TEST_F(FreshStartControllerTest, OnTheTitleTheBoardLaterOpensOnThePageNew) {
    DialogAnswerer::answer = IDYES;
    controller.StartAfresh(window.hwnd);
    EXPECT_EQ(CAppController::ModeTitle, controller.mode);
    controller.OnCommand(window.hwnd, ID_PLAY);
    EXPECT_EQ(0, PlacedOnTheBoard());
    for (int page : {3, 4}) EXPECT_NE(before[page - 1], ReadFileBytes(SavePath(page))) << page;
}

}  // namespace
