#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "game/Catalogue.h"
#include "game/FreshStart.h"
#include "persistence/PuzzleFileOps.h"
#include "persistence/SafeReplace.h"
#include "SceneTest.h"
#include "sprites/CSprite.h"
#include "support/BoardFixture.h"
#include "support/TestFiles.h"

// A fresh start through the real page store and document: every page's save becomes the
// page as a child first sees it, and the page shown is built new from it.

namespace {

class FreshStartTest : public SceneTest {
protected:
    static void SetUpTestSuite() {
        root = boardfixture::MakeGameDirectory("freshstart", {1, 2}, 40, 30);
        CreateDirectoryA((root + "\\save2").c_str(), nullptr);
    }

    void SetUp() override {
        SceneTest::SetUp();
        currentDirectory() = root;
        ops.Attach(&doc);
        doc.saveOps = &ops;
        for (int page = 1; page <= pageCount; ++page) {
            const std::string path = SavePath(page);
            RemoveDirectoryA(path.c_str());
            DeleteFileA(path.c_str());
            DeleteFileA((path + ".old").c_str());
        }
    }

    std::string SavePath(int page) const { return root + SaveSlotName(page); }

    int StartAfresh() {
        return StartEveryPageAfresh([this](const char* slot, int placed, const std::vector<SaveRecord>& records) {
            return ops.WritePageRecords(slot, placed, records);
        });
    }

    // Plays the page shown: its first two pieces placed, as the view leaves them.
    void Play() {
        const PageLayout* layout = GetPageLayout(CPageSelector::Instance()->page);
        for (int k : {0, 1}) {
            doc.FindSprite(layout->lists[PieceSetLoose][k].index)->SetVisible(0);
            doc.FindSprite(layout->lists[PieceSetHole][k].index)->SetVisible(0);
            doc.FindSprite(layout->lists[PieceSetPlaced][k].index)->SetVisible(1);
        }
        view.placedCount = 2;
    }

    // The stored sprites of the scene, back to front, as records.
    std::vector<SaveRecord> Scene() {
        std::vector<SaveRecord> records;
        for (CSprite* s = doc.sprites.First(); s; s = doc.sprites.Next())
            if (s->GetId() <= 10000) records.push_back(s->Record());
        return records;
    }

    static std::string root;
    PuzzleFileOps ops{*CPageSelector::Instance()};
};

std::string FreshStartTest::root;

// The same sprites in the same order, shown and placed alike. Not z: the sprite list
// numbers its stacking as sprites come in, and no reader applies a record's z.
::testing::AssertionResult Same(const std::vector<SaveRecord>& a, const std::vector<SaveRecord>& b) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << a.size() << " records against " << b.size();
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].id != b[i].id || a[i].x != b[i].x || a[i].y != b[i].y ||
            a[i].visible != b[i].visible || a[i].mirrored != b[i].mirrored)
            return ::testing::AssertionFailure()
                   << "record " << i << ": " << a[i].id << " (" << a[i].x << ", " << a[i].y << ") shown "
                   << a[i].visible << " against " << b[i].id << " (" << b[i].x << ", " << b[i].y << ") shown "
                   << b[i].visible;
    return ::testing::AssertionSuccess();
}

// The new save of a page holds what the game itself saves of the page built fresh, the
// same header and the same records in the same order: the next run cannot tell a page
// started afresh from one never played.
TEST_F(FreshStartTest, APagesNewSaveIsWhatTheGameSavesOfItBuiltFresh) {
    for (int page : {1, 2}) {
        SCOPED_TRACE(page);
        CPageSelector::Instance()->page = page;
        doc.BuildScene(window);
        ops.WriteSaveFile();
        const Bytes built = ReadFileBytes(SavePath(page));
        std::vector<SaveRecord> builtRecords, records;
        ASSERT_EQ(PuzzleFileOps::SaveRead, PuzzleFileOps::ReadRecords(SavePath(page), 48, builtRecords));
        DeleteFileA(SavePath(page).c_str());
        EXPECT_TRUE(ops.WritePageRecords(SaveSlotName(page), 0, FreshPageRecords(page)));
        const Bytes written = ReadFileBytes(SavePath(page));
        ASSERT_EQ(PuzzleFileOps::SaveRead, PuzzleFileOps::ReadRecords(SavePath(page), 48, records));
        EXPECT_EQ(built.size(), written.size());
        EXPECT_EQ(Bytes(built.begin(), built.begin() + 20), Bytes(written.begin(), written.begin() + 20));
        EXPECT_TRUE(Same(builtRecords, records));
    }
}

TEST_F(FreshStartTest, EveryPageComesBackNewAndThePageShownIsBuiltNewFromIt) {
    // Pages 1 and 2 played and saved, page 2 shown; a kept-aside save of another game.
    doc.BuildScene(window);
    Play();
    doc.ChangePage(window, 1);
    Play();
    ops.WriteSaveFile();
    const Bytes keptAside = {1, 2, 3};
    WriteFileBytes(SavePath(7) + ".old", keptAside);

    EXPECT_EQ(pageCount, StartAfresh());
    for (int page = 1; page <= pageCount; ++page) {
        SCOPED_TRACE(page);
        std::vector<SaveRecord> records;
        ASSERT_EQ(PuzzleFileOps::SaveRead, PuzzleFileOps::ReadRecords(SavePath(page), 48, records));
        EXPECT_TRUE(Same(FreshPageRecords(page), records));
        EXPECT_FALSE(FileExists(TempPathFor(SavePath(page))));
    }
    // Not this game's: left as it was.
    EXPECT_EQ(keptAside, ReadFileBytes(SavePath(7) + ".old"));

    doc.BuildScene(window);
    EXPECT_EQ(0, view.placedCount);
    EXPECT_TRUE(Same(FreshPageRecords(2), Scene()));
    doc.ChangePage(window, 0);
    EXPECT_EQ(0, view.placedCount);
    EXPECT_TRUE(Same(FreshPageRecords(1), Scene()));
}

// A page whose file cannot be written (a folder stands in its place) shows new all the
// same for the rest of the run, as the store holds a page whose save failed; the others
// are written.
TEST_F(FreshStartTest, APageThatCannotBeWrittenIsHeldNewForTheRun) {
    CreateDirectoryA(SavePath(1).c_str(), nullptr);
    doc.BuildScene(window);
    Play();
    doc.SavePage();
    ASSERT_EQ(1, ops.UnsavedPageCount());
    doc.BuildScene(window);
    ASSERT_EQ(2, view.placedCount) << "the played page is held";

    EXPECT_EQ(pageCount - 1, StartAfresh());
    EXPECT_EQ(1, ops.UnsavedPageCount());
    doc.BuildScene(window);
    EXPECT_EQ(0, view.placedCount);
    EXPECT_TRUE(Same(FreshPageRecords(1), Scene()));

    // Once the file can be written, the next save writes the page new.
    RemoveDirectoryA(SavePath(1).c_str());
    doc.SavePage();
    EXPECT_EQ(0, ops.UnsavedPageCount());
    std::vector<SaveRecord> records;
    ASSERT_EQ(PuzzleFileOps::SaveRead, PuzzleFileOps::ReadRecords(SavePath(1), 48, records));
    EXPECT_TRUE(Same(FreshPageRecords(1), records));
}

TEST(FreshPageRecords, EveryPageHasItsFourSpritesPerPieceAndNoOtherPageNone) {
    for (int page = 1; page <= pageCount; ++page) {
        SCOPED_TRACE(page);
        const std::vector<SaveRecord> records = FreshPageRecords(page);
        const std::vector<SpriteSpec> specs = PageSprites(page);
        ASSERT_EQ(specs.size(), records.size());
        for (size_t i = 0; i < specs.size(); ++i) {
            EXPECT_EQ(specs[i].index, records[i].id);
            EXPECT_EQ(specs[i].x, records[i].x);
            EXPECT_EQ(specs[i].y, records[i].y);
            EXPECT_EQ(specs[i].visible, records[i].visible);
        }
    }
    EXPECT_TRUE(FreshPageRecords(0).empty());
    EXPECT_TRUE(FreshPageRecords(pageCount + 1).empty());
}

}  // namespace
