#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "game/CPageSelector.h"
#include "game/Catalogue.h"
#include "game/PageTable.h"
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

// The page as a fresh build has it, in the order it makes the sprites.
std::vector<Saved> FreshPage(int page) {
    std::vector<Saved> fresh;
    for (const SpriteSpec& e : PageSprites(page)) fresh.emplace_back(e.index, e.x, e.y, e.visible);
    return fresh;
}

// The sprites as a restored page has them: each lifted sprite lies over its loose piece
// as the page table has the two, wherever the loose piece lies.
std::vector<Saved> LiftedOverLoose(int page, std::vector<Saved> pieces) {
    const PageLayout* layout = GetPageLayout(page);
    auto find = [&](int id) {
        return std::find_if(pieces.begin(), pieces.end(), [id](const Saved& s) { return std::get<0>(s) == id; });
    };
    for (int k = 0; k < PagePieceCount(page); ++k) {
        const SpriteSpec& looseSpec = layout->lists[PieceSetLoose][k];
        const SpriteSpec& liftedSpec = layout->lists[PieceSetLifted][k];
        auto loose = find(looseSpec.index), lifted = find(liftedSpec.index);
        if (loose == pieces.end() || lifted == pieces.end()) continue;
        std::get<1>(*lifted) = std::get<1>(*loose) + liftedSpec.x - looseSpec.x;
        std::get<2>(*lifted) = std::get<2>(*loose) + liftedSpec.y - looseSpec.y;
    }
    return pieces;
}

// Every sprite of the page exactly once and each piece in one of its two states, loose
// (loose sprite and hole shown) or placed (placed sprite alone); the placed pieces.
std::vector<int> ExpectWholePage(int page, const std::vector<Saved>& pieces) {
    const PageLayout* layout = GetPageLayout(page);
    std::vector<int> placed;
    std::vector<int> ids;
    for (const Saved& piece : pieces) ids.push_back(std::get<0>(piece));
    std::vector<int> own = PageSpriteIds(page);
    std::sort(ids.begin(), ids.end());
    std::sort(own.begin(), own.end());
    EXPECT_EQ(own, ids);
    auto shown = [&](int set, int k) {
        for (const Saved& piece : pieces)
            if (std::get<0>(piece) == layout->lists[set][k].index) return std::get<3>(piece) != 0;
        return false;
    };
    for (int k = 0; k < PagePieceCount(page); ++k) {
        const bool loose = shown(PieceSetLoose, k), hole = shown(PieceSetHole, k);
        const bool inPlace = shown(PieceSetPlaced, k), lifted = shown(PieceSetLifted, k);
        EXPECT_FALSE(lifted) << "piece " << k;
        EXPECT_TRUE((loose && hole && !inPlace) || (!loose && !hole && inPlace)) << "piece " << k;
        if (inPlace) placed.push_back(k);
    }
    return placed;
}

class SaveFilesTest : public SceneTest {
protected:
    static void SetUpTestSuite() {
        root = boardfixture::MakeGameDirectory("savegame", {1, 2}, 40, 30);
        CreateDirectoryA((root + "\\save2").c_str(), nullptr);
    }

    void SetUp() override {
        SceneTest::SetUp();
        ops.Attach(&doc);
        doc.saveOps = &ops;
        for (const char* name : {"page01.sav", "page02.sav", "page01.sav.tmp"})
            DeleteFileA((root + "\\save2\\" + name).c_str());
    }

    std::string SavePath(int page) const { return root + SaveSlotName(page); }

    // Piece k of page 1 shown as the view leaves a placed piece: loose and hole hidden,
    // placed picture shown.
    void ShowPlaced(int k) {
        doc.FindSprite(k)->SetVisible(0);
        doc.FindSprite(232 + k)->SetVisible(0);
        doc.FindSprite(464 + k)->SetVisible(1);
    }

    // The stored sprites of the scene, back to front.
    std::vector<Saved> Pieces() {
        std::vector<Saved> pieces;
        for (CSprite* s = doc.sprites.First(); s; s = doc.sprites.Next())
            if (s->GetId() <= 10000) pieces.emplace_back(s->GetId(), s->GetX(), s->GetY(), s->IsVisible());
        return pieces;
    }

    static std::string root;
    PuzzleFileOps ops{*CPageSelector::Instance()};
};

std::string SaveFilesTest::root;

TEST_F(SaveFilesTest, AHeaderAloneGivesTheFreshPageWithNothingPlaced) {
    const Bytes bytes = Header(512, 3);
    ASSERT_EQ(20u, bytes.size());
    WriteFileBytes(SavePath(1), bytes);
    view.placedCount = 5;
    EXPECT_TRUE(ops.ReadSprites(SavePath(1)));
    EXPECT_EQ(FreshPage(1), Pieces());
    // The count follows the pieces, not the file's number.
    EXPECT_EQ(0, view.placedCount);
}

TEST_F(SaveFilesTest, OneRecordComesFirstAtItsPlaceAndAFragmentAfterItIsIgnored) {
    const Bytes record = {0x08, 0, 0, 0, 'B', 'R', 'I', 'X', 'O', 'L', 'A', '2', 0x00, 0x02, 0, 0,
                          0, 0, 0, 0, 0x05, 0, 0, 0, 0x64, 0, 0, 0, 0xC8, 0, 0, 0, 0x0A, 0, 0, 0,
                          0x01, 0, 0, 0, 0, 0, 0, 0};
    Bytes withFragment = record;
    for (unsigned char b : {1, 2, 3, 4, 5, 6}) withFragment.push_back(b);
    std::vector<Saved> expected = FreshPage(1);
    expected.erase(expected.begin() + 5);
    expected.insert(expected.begin(), Saved(5, 100, 200, 1));
    for (const Bytes& bytes : {record, withFragment}) {
        doc.DeleteContents();
        WriteFileBytes(SavePath(1), bytes);
        EXPECT_TRUE(ops.ReadSprites(SavePath(1))) << bytes.size();
        EXPECT_EQ(LiftedOverLoose(1, expected), Pieces()) << bytes.size();
        CSprite* sprite = doc.FindSprite(5);
        ASSERT_NE(nullptr, sprite);
        // Its image came from data file 5 (the fixture's pieces are 40 wide).
        EXPECT_EQ(40, sprite->GetWidth());
    }
}

// The hole and the placed piece lie where the page table has them, whatever the save
// says (a save of an older layout, or a damaged one): the placed picture fills its hole.
TEST_F(SaveFilesTest, APlacedPieceComesBackPlacedInItsHoleOfThePageTable) {
    Bytes bytes = Header(512, 0);
    AppendRecord(bytes, 0, 30, 40, 10, 0);    // loose, hidden
    AppendRecord(bytes, 232, 50, 60, 10, 0);  // hole, hidden
    AppendRecord(bytes, 464, 50, 60, 10, 1);  // placed, shown
    WriteFileBytes(SavePath(1), bytes);
    EXPECT_TRUE(ops.ReadSprites(SavePath(1)));
    const std::vector<Saved> pieces = Pieces();
    const SpriteSpec& hole = GetPageLayout(1)->lists[PieceSetHole][0];
    EXPECT_EQ((std::vector<Saved>{Saved(0, 30, 40, 0), Saved(232, hole.x, hole.y, 0), Saved(464, hole.x, hole.y, 1)}),
              std::vector<Saved>(pieces.begin(), pieces.begin() + 3));
    EXPECT_EQ(std::vector<int>{0}, ExpectWholePage(1, pieces));
    EXPECT_EQ(1, view.placedCount);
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

// A page save of page 2 damaged as a player's disk or editor might leave it: its records
// name a piece of page 1, ids of no data file, a sprite twice, places off the board,
// and the last record is torn. Page 2 still shows every one of its pieces once; a loose
// piece mostly off the board goes back to its place of the page table.
TEST_F(SaveFilesTest, ADamagedSaveKeepsWhatIsConsistentAndFillsTheRest) {
    CPageSelector::Instance()->page = 2;
    Bytes bytes = Header(512, 6);
    AppendRecord(bytes, 0, 10, 10);          // page 1's first loose piece
    AppendRecord(bytes, -1, 1, 1);
    AppendRecord(bytes, 928, 1, 1);
    AppendRecord(bytes, 10000, 1, 1);
    AppendRecord(bytes, 927, 1, 1);          // a data file of no page
    AppendRecord(bytes, 9, 300, 20);         // page 2's second loose piece, moved
    AppendRecord(bytes, 9, 400, 20);         // the same sprite again
    AppendRecord(bytes, 10, 0x7FFFFFF0, 5);  // off the board
    AppendRecord(bytes, 11, -40, 5);         // partly off the board, most of it on
    AppendRecord(bytes, 12, 5, 768);         // below the board
    AppendRecord(bytes, 13, 1, 2);
    bytes.resize(bytes.size() - 10);         // the last record torn
    WriteFileBytes(SavePath(2), bytes);
    EXPECT_TRUE(ops.ReadSprites(SavePath(2)));
    const std::vector<Saved> pieces = Pieces();
    const std::vector<Saved> fresh = FreshPage(2);
    // The records kept, in their order, then the rest of the fresh page in its order.
    std::vector<Saved> expected = {Saved(9, 300, 20, 1), fresh[2], Saved(11, -40, 5, 1), fresh[4], fresh[0]};
    expected.insert(expected.end(), fresh.begin() + 5, fresh.end());
    EXPECT_EQ(LiftedOverLoose(2, expected), pieces);
    EXPECT_TRUE(ExpectWholePage(2, pieces).empty());
    EXPECT_EQ(0, view.placedCount);
}

// The records of a piece that show it in no state of its own: it goes back loose, and
// only the pieces really placed are counted.
TEST_F(SaveFilesTest, APieceWhoseRecordsContradictEachOtherGoesBackLoose) {
    const struct {
        const char* what;
        int loose, hole, placed, lifted;
        bool inPlace;
    } cases[] = {
        {"loose", 1, 1, 0, 0, false},
        {"placed", 0, 0, 1, 0, true},
        {"loose and placed", 1, 1, 1, 0, false},
        {"placed over its hole", 0, 1, 1, 0, false},
        {"nothing shown", 0, 0, 0, 0, false},
        {"lifted and loose", 1, 1, 0, 1, false},
        {"lifted alone", 0, 0, 0, 1, false},
        {"placed and lifted", 0, 0, 1, 1, false},
        {"loose without its hole", 1, 0, 0, 0, false},
    };
    const PageLayout* layout = GetPageLayout(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        doc.DeleteContents();
        Bytes bytes = Header(512, 8);
        // Piece 3 as the case says, piece 6 placed.
        const int shown[pieceSetCount] = {c.loose, c.hole, c.placed, c.lifted};
        for (int set = 0; set < pieceSetCount; ++set) {
            const SpriteSpec& e = layout->lists[set][3];
            AppendRecord(bytes, e.index, e.x, e.y, 10, shown[set]);
        }
        for (int set = 0; set < pieceSetCount; ++set) {
            const SpriteSpec& e = layout->lists[set][6];
            AppendRecord(bytes, e.index, e.x, e.y, 10, set == PieceSetPlaced);
        }
        WriteFileBytes(SavePath(1), bytes);
        EXPECT_TRUE(ops.ReadSprites(SavePath(1)));
        const std::vector<int> placed = ExpectWholePage(1, Pieces());
        EXPECT_EQ(c.inPlace ? (std::vector<int>{3, 6}) : (std::vector<int>{6}), placed);
        EXPECT_EQ(static_cast<int>(placed.size()), view.placedCount);
    }
}

// 8 MB of zeros after a valid header reads as some 350,000 records of data file 0, a
// sprite of page 1 alone. Only the page's own 4 x n records are looked at.
TEST_F(SaveFilesTest, ALongSaveCostsNoMoreThanAValidOne) {
    for (int page : {1, 2}) {
        SCOPED_TRACE(page);
        doc.DeleteContents();
        CPageSelector::Instance()->page = page;
        Bytes bytes = Header(512, 0);
        bytes.resize(bytes.size() + 8 * 1024 * 1024, 0);
        WriteFileBytes(SavePath(page), bytes);
        EXPECT_TRUE(ops.ReadSprites(SavePath(page)));
        const std::vector<Saved> pieces = Pieces();
        EXPECT_EQ(FreshPage(page).size(), pieces.size());
        ExpectWholePage(page, pieces);
    }
    // A record after the page's own 32 is not read, even one of its own sprites.
    doc.DeleteContents();
    CPageSelector::Instance()->page = 1;
    Bytes bytes = Header(512, 0);
    for (int r = 0; r < 32; ++r) AppendRecord(bytes, 5000, 1, 1);
    AppendRecord(bytes, 4, 222, 111);
    WriteFileBytes(SavePath(1), bytes);
    EXPECT_TRUE(ops.ReadSprites(SavePath(1)));
    EXPECT_EQ(FreshPage(1), Pieces());
}

TEST_F(SaveFilesTest, ASaveCutShortKeepsItsFirstHalfAndFillsTheRest) {
    doc.BuildScene(window);
    for (CSprite* s = doc.sprites.First(); s; s = doc.sprites.Next())
        if (s->GetId() < 8) s->SetPosition(s->GetX() + 3, s->GetY() + 2);  // the loose pieces moved
    ops.WriteSaveFile();
    Bytes bytes = ReadFileBytes(SavePath(1));
    ASSERT_EQ(20u + 32 * 24u, bytes.size());
    bytes.resize(20 + 16 * 24 + 7);  // the loose pieces and the holes, and a torn record
    WriteFileBytes(SavePath(1), bytes);
    doc.DeleteContents();
    EXPECT_TRUE(ops.ReadSprites(SavePath(1)));
    const std::vector<Saved> pieces = Pieces();
    ExpectWholePage(1, pieces);
    std::vector<Saved> expected = FreshPage(1);
    for (int k = 0; k < 8; ++k) std::get<1>(expected[k]) += 3, std::get<2>(expected[k]) += 2;
    EXPECT_EQ(LiftedOverLoose(1, expected), pieces);
}

// A sprite whose image cannot be loaded this run is not made, but the save written on
// leaving the page keeps it as it was read, so the piece returns with its image.
TEST_F(SaveFilesTest, APieceWhoseImageFailsIsWrittenBackAsItWas) {
    const PageLayout* layout = GetPageLayout(1);
    Bytes bytes = Header(512, 1);
    for (int set = 0; set < pieceSetCount; ++set)
        for (int k = 0; k < 8; ++k) {
            const SpriteSpec& e = layout->lists[set][k];
            const bool placed = k == 2;
            const int shown = set == PieceSetPlaced ? placed : set == PieceSetLifted ? 0 : !placed;
            AppendRecord(bytes, e.index, e.x, e.y, 10, shown);
        }
    WriteFileBytes(SavePath(1), bytes);
    const std::string image = root + DataFileName(466);  // piece 2 placed
    const std::string aside = image + ".aside";
    ASSERT_TRUE(MoveFileA(image.c_str(), aside.c_str()));
    EXPECT_TRUE(ops.ReadSprites(SavePath(1)));
    EXPECT_EQ(nullptr, doc.FindSprite(466));
    EXPECT_EQ(31u, Pieces().size());
    EXPECT_EQ(1, view.placedCount);
    ops.WriteSaveFile();
    ASSERT_TRUE(MoveFileA(aside.c_str(), image.c_str()));

    doc.DeleteContents();
    EXPECT_TRUE(ops.ReadSprites(SavePath(1)));
    const std::vector<Saved> pieces = Pieces();
    EXPECT_EQ(std::vector<int>{2}, ExpectWholePage(1, pieces));
    EXPECT_EQ(Saved(466, layout->lists[PieceSetPlaced][2].x, layout->lists[PieceSetPlaced][2].y, 1),
              pieces.front());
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
    doc.FindSprite(234)->SetVisible(0);
    doc.FindSprite(466)->SetVisible(1);
    view.placedCount = 1;
    const std::vector<Saved> before = Pieces();
    ASSERT_EQ(32u, before.size());
    ops.WriteSprites(SavePath(1));
    EXPECT_EQ(20u + 24u * 32u, ReadFileBytes(SavePath(1)).size());

    doc.DeleteContents();
    view.placedCount = 0;
    EXPECT_TRUE(ops.ReadSprites(SavePath(1)));
    EXPECT_EQ(LiftedOverLoose(1, before), Pieces());
    EXPECT_EQ(1, view.placedCount);
}

TEST_F(SaveFilesTest, ASaveTheGameWroteIsWrittenAgainByteForByte) {
    doc.BuildScene(window);
    // Two pieces placed, as the view places them.
    for (int k : {1, 6}) ShowPlaced(k);
    view.placedCount = 2;
    ops.WriteSaveFile();
    const Bytes first = ReadFileBytes(SavePath(1));
    doc.ChangePage(window, 1);
    doc.ChangePage(window, 0);
    EXPECT_EQ(2, view.placedCount);
    doc.ChangePage(window, 2);
    EXPECT_EQ(first, ReadFileBytes(SavePath(1)));
}

// A folder in the place of the page's temporary: any write of the page fails from now
// on, and says so, until the folder goes.
struct BlockedWrites {
    explicit BlockedWrites(const std::string& path) : temp(TempPathFor(path)) { CreateDirectoryA(temp.c_str(), nullptr); }
    ~BlockedWrites() { RemoveDirectoryA(temp.c_str()); }
    std::string temp;
};

// A page turn after the drop that saved the page finds its file holding it already.
TEST_F(SaveFilesTest, APageAsItsFileHoldsItIsNotWrittenAgain) {
    doc.BuildScene(window);
    ShowPlaced(3);
    view.placedCount = 1;
    ops.WriteSaveFile();
    const Bytes first = ReadFileBytes(SavePath(1));
    {
        BlockedWrites blocked(SavePath(1));
        LogCapture log;
        ops.WriteSaveFile();
        doc.ChangePage(window, 2);  // the turn's save, the page rebuilt from its file
        ops.WriteSaveFile();
        EXPECT_EQ(0, ops.UnsavedPageCount());
        EXPECT_FALSE(log.Contains("PuzzleFileOps::WriteSprites: "));
        // The blocked folder does catch a write: a piece moved is tried, and held.
        doc.FindSprite(5)->SetPosition(700, 40);
        ops.WriteSaveFile();
        EXPECT_EQ(1, ops.UnsavedPageCount());
        EXPECT_EQ(first, ReadFileBytes(SavePath(1)));
    }
    // The held page is written at the next save, though the scene did not change since.
    ops.WriteSaveFile();
    EXPECT_EQ(0, ops.UnsavedPageCount());
    EXPECT_NE(first, ReadFileBytes(SavePath(1)));
    doc.DeleteContents();
    EXPECT_TRUE(ops.ReadSprites(SavePath(1)));
    EXPECT_EQ(700, doc.FindSprite(5)->GetX());
}

// The file is written again whenever something else changed it since this run wrote
// it, however it was changed.
TEST_F(SaveFilesTest, APageFileChangedBehindTheGameIsWrittenAgain) {
    const struct {
        const char* what;
        void (*change)(const std::string& path);
    } changes[] = {
        {"removed", [](const std::string& path) { DeleteFileA(path.c_str()); }},
        {"cut short", [](const std::string& path) {
             Bytes bytes = ReadFileBytes(path);
             bytes.resize(bytes.size() - 24);
             WriteFileBytes(path, bytes);
         }},
        {"the same size, other bytes", [](const std::string& path) {
             Bytes bytes = ReadFileBytes(path);
             bytes[bytes.size() - 20] ^= 0x40;
             Sleep(20);
             WriteFileBytes(path, bytes);
         }},
    };
    doc.BuildScene(window);
    ops.WriteSaveFile();
    const Bytes written = ReadFileBytes(SavePath(1));
    for (const auto& change : changes) {
        change.change(SavePath(1));
        ASSERT_NE(written, ReadFileBytes(SavePath(1))) << change.what;
        ops.WriteSaveFile();
        EXPECT_EQ(written, ReadFileBytes(SavePath(1))) << change.what;
    }
}

TEST_F(SaveFilesTest, PageTurnsKeepEachPageAsItWasLeft) {
    LogCapture log;
    doc.BuildScene(window);
    EXPECT_TRUE(log.Contains("PuzzleFileOps::OpenSaveFileRead: \\save2\\page01.sav"));
    doc.FindSprite(1)->SetPosition(600, 100);
    for (int k : {0, 4}) ShowPlaced(k);
    view.placedCount = 2;
    const std::vector<Saved> pageOne = Pieces();

    doc.ChangePage(window, 1);
    EXPECT_TRUE(FileExists(SavePath(1)));
    EXPECT_EQ(0, view.placedCount);
    EXPECT_EQ(2, CPageSelector::Instance()->page);
    EXPECT_NE(pageOne, Pieces());
    const std::vector<Saved> pageTwo = Pieces();

    doc.ChangePage(window, 0);
    EXPECT_EQ(LiftedOverLoose(1, pageOne), Pieces());
    EXPECT_EQ(2, view.placedCount);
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
    EXPECT_EQ(Saved(5, 100, 200, 1), Pieces().front());
    ops.RemoveInterruptedSaves();
    EXPECT_FALSE(FileExists(TempPathFor(SavePath(1))));
    EXPECT_EQ(stored, ReadFileBytes(SavePath(1)));
}

}  // namespace
