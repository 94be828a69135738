// The page's save as play goes on: written at every drop that places a piece and at
// Clear, held in memory for the run when it cannot be written, and what a page is made
// of when its save is another version's or one of its images is missing.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "SceneTest.h"
#include "game/PageProgress.h"
#include "persistence/PuzzleFileOps.h"
#include "persistence/SafeReplace.h"
#include "sprites/CSprite.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

namespace {

const int kW = PlayTest::kPieceW, kH = PlayTest::kPieceH;

Bytes Header(int version, int placed = 0) {
    Bytes bytes;
    AppendString(bytes, "BRIXOLA2");
    AppendInt(bytes, version);
    AppendInt(bytes, placed);
    return bytes;
}

void AppendRecord(Bytes& bytes, const SaveRecord& r) {
    for (int value : {r.id, r.x, r.y, r.z, r.visible, r.mirrored}) AppendInt(bytes, value);
}

// A page save's placed count and records, as the game wrote it.
struct SavedPage {
    int placed = -1;
    std::vector<SaveRecord> records;
    const SaveRecord* Find(int id) const {
        for (const SaveRecord& r : records)
            if (r.id == id) return &r;
        return nullptr;
    }
};

SavedPage ReadSave(const std::string& path) {
    SavedPage page;
    const Bytes bytes = ReadFileBytes(path);
    if (bytes.size() < 20) return page;
    auto at = [&](size_t offset) {
        return int(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                   unsigned(bytes[offset + 3]) << 24);
    };
    page.placed = at(16);
    for (size_t r = 20; r + 24 <= bytes.size(); r += 24)
        page.records.push_back(SaveRecord{at(r), at(r + 4), at(r + 8), at(r + 12), at(r + 16), at(r + 20)});
    return page;
}

class SaveAsItHappensTest : public PlayTest {
protected:
    static void SetUpTestSuite() {
        root = boardfixture::MakeGameDirectory("saveplaygame", {1, 2}, kW, kH);
        CreateDirectoryA((root + "\\save2").c_str(), nullptr);
    }

    void SetUp() override {
        for (int p : {1, 2}) {
            DeleteFileA(SavePath(p).c_str());
            DeleteFileA((SavePath(p) + ".old").c_str());
            RemoveDirectoryA(SavePath(p).c_str());
        }
        PlayTest::SetUp();
        ops.Attach(&doc);
        doc.saveOps = &ops;
    }
    void TearDown() override {
        doc.saveOps = nullptr;
        PlayTest::TearDown();
    }

    std::string SavePath(int p) const { return root + SaveSlotName(p); }
    // A folder in the page file's place: its save cannot be written, for real.
    void BlockSave(int p) { ASSERT_TRUE(CreateDirectoryA(SavePath(p).c_str(), nullptr)); }
    void UnblockSave(int p) { ASSERT_TRUE(RemoveDirectoryA(SavePath(p).c_str())); }

    void Place(int k) {
        PickUp(k);
        DropOnOwnHole(k, 0, 0);
    }
    bool ShownPlaced(int k) {
        return Piece(PieceSetPlaced, k)->IsVisible() && !Piece(PieceSetLoose, k)->IsVisible() &&
               !Piece(PieceSetHole, k)->IsVisible();
    }
    // The save shows piece k placed: placed picture shown, loose piece and hole hidden.
    bool SavedPlaced(const SavedPage& saved, int k) {
        const SaveRecord* placed = saved.Find(Spec(PieceSetPlaced, k).index);
        const SaveRecord* loose = saved.Find(Spec(PieceSetLoose, k).index);
        const SaveRecord* hole = saved.Find(Spec(PieceSetHole, k).index);
        return placed && loose && hole && placed->visible && !loose->visible && !hole->visible;
    }

    static std::string root;
    PuzzleFileOps ops{*CPageSelector::Instance()};
};

std::string SaveAsItHappensTest::root;

TEST_F(SaveAsItHappensTest, EveryDropThatPlacesAPieceIsSavedAtOnce) {
    // A drop that places nothing changes nothing worth a save.
    PickUp(1);
    DropWithSpriteAt(870, 600);
    EXPECT_FALSE(FileExists(SavePath(1)));

    Place(2);
    SavedPage saved = ReadSave(SavePath(1));
    EXPECT_EQ(1, saved.placed);
    EXPECT_EQ(32u, saved.records.size());
    EXPECT_TRUE(SavedPlaced(saved, 2));
    EXPECT_FALSE(SavedPlaced(saved, 1));

    Place(5);
    saved = ReadSave(SavePath(1));
    EXPECT_EQ(2, saved.placed);
    EXPECT_TRUE(SavedPlaced(saved, 2));
    EXPECT_TRUE(SavedPlaced(saved, 5));
    // The lifted sprite was parked before the save: it is hidden over its loose piece.
    const SaveRecord* lifted = saved.Find(Spec(PieceSetLifted, 5).index);
    ASSERT_NE(nullptr, lifted);
    EXPECT_EQ(0, lifted->visible);
    EXPECT_EQ(Spec(PieceSetLifted, 5).x, lifted->x);
    EXPECT_FALSE(FileExists(TempPathFor(SavePath(1))));
}

TEST_F(SaveAsItHappensTest, TheCompletedPageAndClearAreSavedAtOnce) {
    for (int k = 0; k < 8; ++k) Place(k);
    ASSERT_TRUE(view.IsPageComplete());
    SavedPage saved = ReadSave(SavePath(1));
    EXPECT_EQ(8, saved.placed);
    for (int k = 0; k < 8; ++k) EXPECT_TRUE(SavedPlaced(saved, k)) << k;

    view.ClearBoard(window);
    saved = ReadSave(SavePath(1));
    EXPECT_EQ(0, saved.placed);
    for (int k = 0; k < 8; ++k) {
        EXPECT_FALSE(SavedPlaced(saved, k)) << k;
        EXPECT_EQ(1, saved.Find(Spec(PieceSetLoose, k).index)->visible) << k;
    }
}

// The page is held for the run when its save cannot be written: the next visit shows it
// as the player left it, not as the last save on disk had it, and the log says why.
TEST_F(SaveAsItHappensTest, APageWhoseSaveFailsIsKeptForTheRunAndSavedOnceItCanBe) {
    LogCapture log;
    BlockSave(1);
    Place(3);
    EXPECT_EQ(1, ops.UnsavedPageCount());
    EXPECT_TRUE(log.Contains("PuzzleFileOps::WriteSprites: " + SavePath(1) + ": replacing the file failed"));

    doc.ChangePage(window, 1);
    EXPECT_EQ(2, CPageSelector::Instance()->page);
    EXPECT_EQ(0, view.placedCount);
    doc.ChangePage(window, 0);
    EXPECT_TRUE(ShownPlaced(3));
    EXPECT_EQ(1, view.placedCount);
    // Every later save tries again, and the page is still held while that fails.
    Place(4);
    EXPECT_EQ(1, ops.UnsavedPageCount());
    doc.ChangePage(window, 1);
    doc.ChangePage(window, 0);
    EXPECT_TRUE(ShownPlaced(3));
    EXPECT_TRUE(ShownPlaced(4));

    UnblockSave(1);
    Place(6);
    EXPECT_EQ(0, ops.UnsavedPageCount());
    const SavedPage saved = ReadSave(SavePath(1));
    EXPECT_EQ(3, saved.placed);
    for (int k : {3, 4, 6}) EXPECT_TRUE(SavedPlaced(saved, k)) << k;
}

// The picture book shows a held page as the page itself shows it, not as its file last had it.
TEST_F(SaveAsItHappensTest, TheBookReadsAHeldPageFromWhatIsHeld) {
    BlockSave(1);
    Place(1);
    Place(3);
    ASSERT_EQ(1, ops.UnsavedPageCount());
    const std::vector<PageProgress> pages = ReadAllPageProgress(&ops);
    ASSERT_EQ(size_t(pageCount), pages.size());
    EXPECT_EQ(PageProgress::Begun, pages[0].state);
    EXPECT_EQ((std::vector<char>{0, 1, 0, 1, 0, 0, 0, 0}), pages[0].placed);
    // Without the store, the page as its missing file has it.
    EXPECT_EQ(PageProgress::Untouched, ReadAllPageProgress()[0].state);
    UnblockSave(1);
}

// The other pages are still read from their files.
TEST_F(SaveAsItHappensTest, OnlyThePageWhoseSaveFailedIsHeld) {
    BlockSave(1);
    doc.ChangePage(window, 1);
    page = 2;
    Place(1);
    EXPECT_EQ(1, ops.UnsavedPageCount());
    doc.ChangePage(window, 0);
    page = 1;
    Place(0);
    doc.ChangePage(window, 1);
    page = 2;
    EXPECT_EQ(1, ops.UnsavedPageCount());
    EXPECT_TRUE(ShownPlaced(1));
    EXPECT_FALSE(ShownPlaced(0));
    EXPECT_EQ(1, view.placedCount);
}

// A loose piece the save moved, on the board: it is picked up where it lies, and its
// lifted sprite, which presses are tested against, goes back over it after a drag.
TEST_F(SaveAsItHappensTest, ALoosePieceTheSaveMovedIsPickedUpWhereItLies) {
    const int k = 1;
    const int x = 430, y = 250;
    Bytes bytes = Header(512);
    SaveRecord loose{Spec(PieceSetLoose, k).index, x, y, 10, 1, 0};
    // The lifted sprite's record says the table's place: it follows the loose piece.
    SaveRecord lifted{Spec(PieceSetLifted, k).index, Spec(PieceSetLifted, k).x, Spec(PieceSetLifted, k).y, 10, 0, 0};
    AppendRecord(bytes, loose);
    AppendRecord(bytes, lifted);
    WriteFileBytes(SavePath(1), bytes);
    doc.BuildScene(window);
    const int dx = Spec(PieceSetLifted, k).x - Spec(PieceSetLoose, k).x;
    const int dy = Spec(PieceSetLifted, k).y - Spec(PieceSetLoose, k).y;
    EXPECT_EQ(x + dx, Piece(PieceSetLifted, k)->GetX());
    EXPECT_EQ(y + dy, Piece(PieceSetLifted, k)->GetY());

    // The table's place is empty now; the piece is where the save put it.
    view.OnLButtonDown(window, Spec(PieceSetLifted, k).x + 70, Spec(PieceSetLifted, k).y + 60);
    EXPECT_EQ(0, view.dragging);
    view.OnLButtonDown(window, x + dx + 70, y + dy + 60);
    ASSERT_EQ(1, view.dragging);
    EXPECT_EQ(Piece(PieceSetLifted, k), view.dragged);
    DropWithSpriteAt(870, 600);  // over no hole: back where it lay
    EXPECT_EQ(x, Piece(PieceSetLoose, k)->GetX());
    EXPECT_EQ(x + dx, Piece(PieceSetLifted, k)->GetX());
    EXPECT_EQ(y + dy, Piece(PieceSetLifted, k)->GetY());
    view.OnLButtonDown(window, x + dx + 70, y + dy + 60);
    EXPECT_EQ(1, view.dragging);
}

// A fresh page built while one of its images is missing loses only that sprite for the
// run: its save holds the page's every record, so the piece returns with its file.
TEST_F(SaveAsItHappensTest, AFreshPageWithAMissingImageSavesEveryRecord) {
    const std::string image = root + DataFileName(Spec(PieceSetHole, 4).index);
    const std::string aside = image + ".aside";
    ASSERT_TRUE(MoveFileA(image.c_str(), aside.c_str()));
    doc.BuildScene(window);
    EXPECT_EQ(nullptr, Piece(PieceSetHole, 4));
    Place(2);
    ASSERT_TRUE(MoveFileA(aside.c_str(), image.c_str()));
    const SavedPage saved = ReadSave(SavePath(1));
    EXPECT_EQ(32u, saved.records.size());
    const SaveRecord* hole = saved.Find(Spec(PieceSetHole, 4).index);
    ASSERT_NE(nullptr, hole);
    EXPECT_EQ(Spec(PieceSetHole, 4).x, hole->x);
    EXPECT_EQ(1, hole->visible);

    doc.BuildScene(window);
    ASSERT_NE(nullptr, Piece(PieceSetHole, 4));
    EXPECT_TRUE(Piece(PieceSetHole, 4)->IsVisible());
    EXPECT_TRUE(ShownPlaced(2));
}

// A save whose header or version this game does not know may be a newer game's: it is
// kept beside as "<name>.old" (replacing an older one) and the page is built fresh.
TEST_F(SaveAsItHappensTest, AnotherVersionsSaveIsKeptAsideNotOverwritten) {
    const std::string old = SavePath(1) + ".old";
    Bytes other = Header(513, 2);
    AppendRecord(other, SaveRecord{0, 1, 2, 10, 0, 0});
    Bytes otherText;
    AppendString(otherText, "BRIXOLA3");
    AppendInt(otherText, 512);
    AppendInt(otherText, 0);
    for (const Bytes& bytes : {other, Header(511), otherText}) {
        WriteFileBytes(old, {9, 9});
        WriteFileBytes(SavePath(1), bytes);
        doc.BuildScene(window);
        EXPECT_EQ(bytes, ReadFileBytes(old));
        EXPECT_FALSE(FileExists(SavePath(1)));
        EXPECT_EQ(Spec(PieceSetLoose, 0).x, Piece(PieceSetLoose, 0)->GetX());
        Place(0);
        EXPECT_TRUE(SavedPlaced(ReadSave(SavePath(1)), 0));
        EXPECT_EQ(bytes, ReadFileBytes(old));
    }
    // A save of this game's own is read, not put aside.
    DeleteFileA(old.c_str());
    doc.BuildScene(window);
    EXPECT_TRUE(ShownPlaced(0));
    EXPECT_FALSE(FileExists(old));
}

}  // namespace
