#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <tuple>
#include <vector>

#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "game/CPageSelector.h"
#include "game/Catalogue.h"
#include "SceneTest.h"
#include "persistence/PuzzleFileOps.h"
#include "persistence/SafeReplace.h"
#include "persistence/Serializer.h"
#include "sprites/CSprite.h"
#include "support/BoardFixture.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

// Page save files through the real document and view: what is written, what is read
// back, and what the page turns of the document do with them.

namespace {

Bytes Header(int version = 512, int placed = 0, const std::string& text = "BRIXOLA2") {
    Bytes bytes;
    AppendString(bytes, text);
    AppendInt(bytes, version);
    AppendInt(bytes, placed);
    return bytes;
}

void AppendRecord(Bytes& bytes, int id, int x, int y, int z = 10, int visible = 1, int mirrored = 0) {
    for (int value : {id, x, y, z, visible, mirrored}) AppendInt(bytes, value);
}

// id, x, y, visible of a sprite.
using Saved = std::tuple<int, int, int, int>;

class SaveFilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root = boardfixture::MakeGameDirectory("savegame", {1, 2}, 40, 30);
        CreateDirectoryA((root + "\\save2").c_str(), nullptr);
    }

    void SetUp() override {
        window = boardfixture::MakeWindow();
        CPageSelector::Instance()->page = 1;
        doc.LinkView(&view);
        ops.Attach(&doc);
        doc.saveOps = &ops;
        for (const char* name : {"page01.sav", "page02.sav", "page01.sav.tmp"})
            DeleteFileA((root + "\\save2\\" + name).c_str());
    }
    void TearDown() override {
        doc.DeleteContents();
        CPageSelector::Instance()->page = 1;
        DestroyWindow(window);
    }

    std::string SavePath(int page) const { return root + SaveSlotName(page); }

    // The stored sprites of the scene, back to front.
    std::vector<Saved> Pieces() {
        std::vector<Saved> pieces;
        for (CSprite* s = doc.sprites.First(); s; s = doc.sprites.Next())
            if (s->GetId() <= 10000) pieces.emplace_back(s->GetId(), s->GetX(), s->GetY(), s->IsVisible());
        return pieces;
    }

    static std::string root;
    HWND window = 0;
    CAnimDoc doc;
    RecordingCursors cursors;
    CAnimView view{cursors};
    PuzzleFileOps ops{*CPageSelector::Instance()};
};

std::string SaveFilesTest::root;

TEST_F(SaveFilesTest, TheTwentyByteFileGivesNoSpritesAndItsPlacedCount) {
    const Bytes bytes = Header(512, 3);
    ASSERT_EQ(20u, bytes.size());
    WriteFileBytes(SavePath(1), bytes);
    view.placedCount = 0;
    EXPECT_TRUE(ops.ReadSprites(SavePath(1)));
    EXPECT_TRUE(Pieces().empty());
    EXPECT_EQ(3, view.placedCount);
}

TEST_F(SaveFilesTest, OneRecordMakesOneSpriteAndAFragmentAfterItIsIgnored) {
    const Bytes record = {0x08, 0, 0, 0, 'B', 'R', 'I', 'X', 'O', 'L', 'A', '2', 0x00, 0x02, 0, 0,
                          0, 0, 0, 0, 0x05, 0, 0, 0, 0x64, 0, 0, 0, 0xC8, 0, 0, 0, 0x0A, 0, 0, 0,
                          0x01, 0, 0, 0, 0, 0, 0, 0};
    Bytes withFragment = record;
    for (unsigned char b : {1, 2, 3, 4, 5, 6}) withFragment.push_back(b);
    for (const Bytes& bytes : {record, withFragment}) {
        doc.DeleteContents();
        WriteFileBytes(SavePath(1), bytes);
        EXPECT_TRUE(ops.ReadSprites(SavePath(1))) << bytes.size();
        EXPECT_EQ((std::vector<Saved>{Saved(5, 100, 200, 1)}), Pieces()) << bytes.size();
        CSprite* sprite = doc.FindSprite(5);
        ASSERT_NE(nullptr, sprite);
        // Its image came from data file 5 (the fixture's pieces are 40 wide).
        EXPECT_EQ(40, sprite->GetWidth());
    }
}

TEST_F(SaveFilesTest, AHiddenRecordComesBackHidden) {
    Bytes bytes = Header();
    AppendRecord(bytes, 464, 30, 40, 10, 0);
    WriteFileBytes(SavePath(1), bytes);
    EXPECT_TRUE(ops.ReadSprites(SavePath(1)));
    EXPECT_EQ((std::vector<Saved>{Saved(464, 30, 40, 0)}), Pieces());
}

TEST_F(SaveFilesTest, FilesThatAreNotSavesAreRejectedAndTouchNothing) {
    Bytes withRecord = Header(511, 4);
    AppendRecord(withRecord, 5, 1, 2);
    Bytes nineCharacters = Header(512, 4, "BRIXOLA2X");
    AppendRecord(nineCharacters, 5, 1, 2);
    const Bytes whole = Header(512, 4);
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"version 511", withRecord},
        {"version 513", Header(513, 4)},
        {"other header text", Header(512, 4, "PUZLOPTN")},
        {"nine-character header", nineCharacters},
        {"empty", {}},
        {"cut in the text", Bytes(whole.begin(), whole.begin() + 10)},
        {"cut in the version", Bytes(whole.begin(), whole.begin() + 14)},
        {"cut in the placed count", Bytes(whole.begin(), whole.begin() + 19)},
        {"text length past the end", {0x40, 0, 0, 0, 'B', 'R'}},
    };
    for (const auto& c : cases) {
        WriteFileBytes(SavePath(1), c.bytes);
        view.placedCount = 9;
        EXPECT_FALSE(ops.ReadSprites(SavePath(1))) << c.what;
        EXPECT_TRUE(Pieces().empty()) << c.what;
        // The count is taken only from a file that got past the version.
        EXPECT_EQ(9, view.placedCount) << c.what;
    }
    EXPECT_FALSE(ops.ReadSprites(root + "\\save2\\page29.sav"));
}

TEST_F(SaveFilesTest, RecordsOutsideTheDataFilesOrWithoutAnImageAreSkipped) {
    Bytes bytes = Header();
    AppendRecord(bytes, -1, 1, 1);
    AppendRecord(bytes, 3, 10, 20);
    AppendRecord(bytes, 928, 1, 1);
    AppendRecord(bytes, 10000, 1, 1);
    AppendRecord(bytes, 927, 1, 1);  // a data file the fixture has no image for
    AppendRecord(bytes, 7, 30, 40);
    WriteFileBytes(SavePath(1), bytes);
    EXPECT_TRUE(ops.ReadSprites(SavePath(1)));
    EXPECT_EQ((std::vector<Saved>{Saved(3, 10, 20, 1), Saved(7, 30, 40, 1)}), Pieces());
}

TEST_F(SaveFilesTest, IdsUpTo10000AreWrittenAndLargerOnesAreNot) {
    const char* image = DataFileName(0);
    doc.CreateSprite(image, 10001, POINT{1, 2});
    doc.CreateSprite(image, 10000, POINT{3, 4});
    doc.CreateSprite(image, -5, POINT{5, 6});
    doc.CreateSprite(image, 10006, POINT{7, 8});
    view.placedCount = 2;
    ops.WriteSprites(SavePath(1));
    Bytes expected = Header(512, 2);
    // 10000 is the only one stored, with the z the list gave it.
    AppendRecord(expected, 10000, 3, 4, doc.FindSprite(10000)->GetZ());
    EXPECT_EQ(expected, ReadFileBytes(SavePath(1)));
}

TEST_F(SaveFilesTest, AWrittenPageReadsBackInTheSameOrderAndPlaces) {
    doc.BuildScene(window);
    // Move and hide some pieces, as play would.
    doc.FindSprite(2)->SetPosition(500, 300);
    doc.FindSprite(2)->SetVisible(0);
    doc.FindSprite(466)->SetVisible(1);
    view.placedCount = 1;
    const std::vector<Saved> before = Pieces();
    ASSERT_EQ(32u, before.size());
    ops.WriteSprites(SavePath(1));
    EXPECT_EQ(20u + 24u * 32u, ReadFileBytes(SavePath(1)).size());

    doc.DeleteContents();
    view.placedCount = 0;
    EXPECT_TRUE(ops.ReadSprites(SavePath(1)));
    EXPECT_EQ(before, Pieces());
    EXPECT_EQ(1, view.placedCount);
}

TEST_F(SaveFilesTest, PageTurnsKeepEachPageAsItWasLeft) {
    LogCapture log;
    doc.BuildScene(window);
    EXPECT_TRUE(log.Contains("PuzzleFileOps::OpenSaveFileRead: \\save2\\page01.sav"));
    doc.FindSprite(1)->SetPosition(600, 100);
    view.placedCount = 3;
    const std::vector<Saved> pageOne = Pieces();

    doc.ChangePage(window, 1);
    EXPECT_TRUE(FileExists(SavePath(1)));
    EXPECT_EQ(0, view.placedCount);
    EXPECT_EQ(2, CPageSelector::Instance()->page);
    EXPECT_NE(pageOne, Pieces());
    const std::vector<Saved> pageTwo = Pieces();

    doc.ChangePage(window, 0);
    EXPECT_EQ(pageOne, Pieces());
    EXPECT_EQ(3, view.placedCount);
    doc.ChangePage(window, 1);
    EXPECT_EQ(pageTwo, Pieces());
    EXPECT_EQ(0, view.placedCount);
}

TEST_F(SaveFilesTest, APageNeverBuiltIsNotSavedOverTheStoredOne) {
    Bytes stored = Header(512, 1);
    AppendRecord(stored, 5, 100, 200);
    WriteFileBytes(SavePath(1), stored);
    ops.WriteSaveFile();
    EXPECT_EQ(stored, ReadFileBytes(SavePath(1)));
}

// A piece whose save record stops the write once `budget` records have been written,
// as a disk that fills up would.
class FailingPiece : public CSprite {
public:
    FailingPiece(int id, int x, int y) : CSprite(0, id, POINT{x, y}) {}
    void Serialize(Serializer& out) override {
        if (budget-- == 0) {
            out.PutInt(GetId());
            throw TextError("file write failed");
        }
        CSprite::Serialize(out);
    }
    static int budget;
};
int FailingPiece::budget = 0;

TEST_F(SaveFilesTest, ASaveThatFailsPartWayLeavesThePreviousSave) {
    Bytes stored = Header(512, 1);
    AppendRecord(stored, 5, 100, 200);
    for (int k = 0; k < 4; ++k) doc.sprites.Add(new FailingPiece(k, 10 * k, 0));
    for (int budget = 0; budget < 4; ++budget) {
        WriteFileBytes(SavePath(1), stored);
        FailingPiece::budget = budget;
        ops.WriteSaveFile();
        EXPECT_EQ(stored, ReadFileBytes(SavePath(1))) << budget;
        EXPECT_FALSE(FileExists(TempPathFor(SavePath(1)))) << budget;
    }
    // With enough room the same scene is saved.
    FailingPiece::budget = 4;
    ops.WriteSaveFile();
    EXPECT_EQ(20u + 4 * 24u, ReadFileBytes(SavePath(1)).size());
}

TEST_F(SaveFilesTest, ATemporaryLeftByACrashIsIgnoredAndRemoved) {
    Bytes stored = Header(512, 0);
    AppendRecord(stored, 5, 100, 200);
    WriteFileBytes(SavePath(1), stored);
    WriteFileBytes(TempPathFor(SavePath(1)), Header(512, 7));
    EXPECT_TRUE(ops.OpenSaveFileRead());
    EXPECT_EQ((std::vector<Saved>{Saved(5, 100, 200, 1)}), Pieces());
    ops.RemoveInterruptedSaves();
    EXPECT_FALSE(FileExists(TempPathFor(SavePath(1))));
    EXPECT_EQ(stored, ReadFileBytes(SavePath(1)));
}

}  // namespace
