#include <gtest/gtest.h>

#include <cstring>

#include <set>
#include <vector>

#include "SceneTest.h"
#include "support/TestFiles.h"
#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "game/ids/Commands.h"
#include "game/BoardSprites.h"
#include "game/CPageSelector.h"
#include "game/Catalogue.h"
#include "game/ScreenLayout.h"
#include "imaging/CDIBImage.h"
#include "persistence/Paths.h"
#include "sprites/CGridSprite.h"
#include "sprites/CPieceGroups.h"

namespace {

// Records what the document asks of the store, and what the scene held at the save.
class RecordingStore : public CPageStore {
public:
    explicit RecordingStore(CAnimDoc* doc) : doc(doc) {}
    void WriteSaveFile() override {
        savedPages.push_back(CPageSelector::Instance()->page);
        int shown = 0;
        for (CSprite* s = doc->sprites.First(); s; s = doc->sprites.Next()) shown += s->IsVisible();
        shownAtSave.push_back(shown);
    }
    bool OpenSaveFileRead() override {
        readPages.push_back(CPageSelector::Instance()->page);
        return answer;
    }
    CAnimDoc* doc;
    bool answer = false;
    std::vector<int> savedPages, readPages, shownAtSave;
};

// Files of the game directory taken away (or damaged) for a test, and put back as they
// were when it ends, however it ends.
class TakenFiles {
public:
    void Take(const std::string& path, const Bytes& replacement = Bytes(), bool remove = true) {
        kept.push_back({path, ReadFileBytes(path)});
        if (remove)
            DeleteFileA(path.c_str());
        else
            WriteFileBytes(path, replacement);
    }
    void PutBack() {
        for (const auto& file : kept) WriteFileBytes(file.first, file.second);
        kept.clear();
    }
    ~TakenFiles() { PutBack(); }

private:
    std::vector<std::pair<std::string, Bytes>> kept;
};

class AnimDocTest : public SceneTest {
protected:
    static void SetUpTestSuite() { boardfixture::MakeGameDirectory("docgame", {1, 2, 19, 30}, 100, 80); }
};

}  // namespace

TEST_F(AnimDocTest, FreshPageOneStacksLooseHolesPlacedLiftedThenButtonsAndLabel) {
    doc.BuildScene(window);
    ASSERT_NE(nullptr, doc.background);
    EXPECT_EQ(1024, doc.background->GetWidth());

    std::vector<int> expected;
    for (int base : {0, 232, 464, 696})
        for (int k = 0; k < 8; ++k) expected.push_back(base + k);
    for (int id = 10001; id <= 10006; ++id) expected.push_back(id);
    EXPECT_EQ(expected, IdsBackToFront());

    const PageLayout* layout = GetPageLayout(1);
    for (int set = 0; set < pieceSetCount; ++set) {
        for (int k = 0; k < 8; ++k) {
            const SpriteSpec& e = layout->lists[set][k];
            CSprite* s = doc.FindSprite(e.index);
            ASSERT_NE(nullptr, s) << e.index;
            EXPECT_EQ(e.x, s->GetX());
            EXPECT_EQ(e.y, s->GetY());
            EXPECT_EQ(set <= PieceSetHole ? 1 : 0, s->IsVisible()) << e.index;
        }
    }
    // The label shows the page's cell; every button its up row.
    CGridSprite* label = dynamic_cast<CGridSprite*>(doc.FindSprite(10006));
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(1, label->GetRow());
    EXPECT_EQ(459, label->GetX());
    EXPECT_EQ(704, label->GetY());
    for (int id = 10001; id <= 10005; ++id) {
        CGridSprite* button = dynamic_cast<CGridSprite*>(doc.FindSprite(id));
        ASSERT_NE(nullptr, button) << id;
        EXPECT_EQ(0, button->GetRow());
        EXPECT_EQ(boardButtons[id - 10001].x, button->GetX());
        EXPECT_EQ(693, button->GetY());
        EXPECT_EQ(59, button->GetCellHeight());
    }
}

TEST_F(AnimDocTest, PieceGroupsOfPagesOneAndNineteen) {
    const struct {
        int page, loose, hole, placed, lifted, count;
    } cases[] = {{1, 0, 232, 464, 696, 8}, {19, 128, 360, 592, 824, 12}};
    CPieceGroups& groups = CPieceGroups::Instance();
    for (const auto& c : cases) {
        CPageSelector::Instance()->page = c.page;
        doc.BuildScene(window);
        EXPECT_EQ(c.loose, groups.looseBase);
        EXPECT_EQ(c.hole, groups.holeBase);
        EXPECT_EQ(c.placed, groups.placedBase);
        EXPECT_EQ(c.lifted, groups.liftedBase);
        EXPECT_EQ(c.count, groups.count);
        EXPECT_EQ(4 * c.count + 6, static_cast<int>(IdsBackToFront().size()));
    }
}

TEST_F(AnimDocTest, ChangePageDirectionsAndWrap) {
    const struct {
        int from, direction, to;
    } cases[] = {{1, 1, 2}, {2, 0, 1}, {1, 0, 30}, {30, 1, 1}, {19, 2, 19}, {2, 7, 2}};
    for (const auto& c : cases) {
        CPageSelector::Instance()->page = c.from;
        doc.BuildScene(window);
        doc.ChangePage(window, c.direction);
        EXPECT_EQ(c.to, CPageSelector::Instance()->page) << c.from << " dir " << c.direction;
        CGridSprite* label = dynamic_cast<CGridSprite*>(doc.FindSprite(10006));
        ASSERT_NE(nullptr, label);
        EXPECT_EQ(c.to, label->GetRow());
        const PageLayout* layout = GetPageLayout(c.to);
        EXPECT_EQ(layout->lists[PieceSetLoose][0].index, CPieceGroups::Instance().looseBase);
        EXPECT_NE(nullptr, doc.FindSprite(layout->lists[PieceSetLifted][0].index));
    }
}

TEST_F(AnimDocTest, ChangePageSavesTheLeftPageThenReadsTheNewOne) {
    RecordingStore store(&doc);
    doc.saveOps = &store;
    doc.BuildScene(window);
    doc.ChangePage(window, 1);
    doc.ChangePage(window, 2);
    doc.ChangePage(window, 0);
    doc.saveOps = nullptr;
    EXPECT_EQ((std::vector<int>{1, 2, 2}), store.savedPages);
    EXPECT_EQ((std::vector<int>{1, 2, 2, 1}), store.readPages);
}

TEST_F(AnimDocTest, PageReadFromStoreCreatesNoPiecesFresh) {
    RecordingStore store(&doc);
    store.answer = true;
    doc.saveOps = &store;
    doc.BuildScene(window);
    doc.saveOps = nullptr;
    EXPECT_EQ((std::vector<int>{10001, 10002, 10003, 10004, 10005, 10006}), IdsBackToFront());
    EXPECT_EQ(696, CPieceGroups::Instance().liftedBase);
}

TEST_F(AnimDocTest, SerialsKeepGrowingAcrossPages) {
    const int start = doc.nextSerial;
    std::set<int> serials;
    int made = 0;
    for (int i = 0; i < 3; ++i) {
        doc.ChangePage(window, i == 1 ? 0 : 1);
        for (CSprite* s = doc.sprites.First(); s; s = doc.sprites.Next()) {
            serials.insert(s->GetSerial());
            ++made;
        }
    }
    // Pages 2, 1, 2: 30, 38 and 30 sprites, every one with its own serial.
    EXPECT_EQ(98, made);
    EXPECT_EQ(98u, serials.size());
    EXPECT_EQ(start + 98, doc.nextSerial);
    EXPECT_GE(*serials.begin(), start);
}

TEST_F(AnimDocTest, FindSpriteAnswersNoneForUnknownIds) {
    doc.BuildScene(window);
    EXPECT_EQ(nullptr, doc.FindSprite(10007));
    EXPECT_EQ(nullptr, doc.FindSprite(8));  // a piece of page 2
    EXPECT_EQ(nullptr, doc.FindSprite(-1));
}

TEST_F(AnimDocTest, MissingImageLeavesOnlyThatSpriteOut) {
    const std::string missing = currentDirectory() + "\\Data2\\h003.dat";
    const std::string aside = currentDirectory() + "\\Data2\\h003.bak";
    ASSERT_TRUE(MoveFileA(missing.c_str(), aside.c_str()));
    doc.BuildScene(window);
    MoveFileA(aside.c_str(), missing.c_str());
    EXPECT_EQ(nullptr, doc.FindSprite(234));
    EXPECT_NE(nullptr, doc.FindSprite(233));
    EXPECT_EQ(37u, IdsBackToFront().size());
}

TEST_F(AnimDocTest, SetBackgroundWithoutViewKeepsNothing) {
    CAnimDoc lonely;
    CDIBImage* image = new CDIBImage(16, 16);
    EXPECT_EQ(0, lonely.SetBackground(window, image));
    EXPECT_EQ(nullptr, lonely.background);
    EXPECT_EQ(0, lonely.SetBackground(window, nullptr));
    delete image;  // still the caller's after a failure
}

// The board background missing or damaged while pages are turned: each page still
// starts from an empty scene, so no page takes in the pieces of the one before it, and
// the picture read before stays behind the new page.
TEST_F(AnimDocTest, AnUnreadableBackgroundStillStartsAnEmptyScene) {
    const std::string background = currentDirectory() + boardBackground.fileName;
    const Bytes good = ReadFileBytes(background);
    Bytes oneBit = good;
    oneBit[28] = 1;
    Bytes random(5000);
    for (size_t i = 0; i < random.size(); ++i) random[i] = static_cast<unsigned char>(i * 7919 >> 3);
    random[0] = 'B';
    random[1] = '2';
    const struct {
        const char* what;
        Bytes bytes;  // empty with missing: no file at all
        bool missing;
    } cases[] = {
        {"missing", {}, true},
        {"empty", {}, false},
        {"cut", Bytes(good.begin(), good.begin() + good.size() / 2), false},
        {"random", random, false},
        {"1 bit per pixel", oneBit, false},
    };
    auto ownIds = [](int page) {
        const std::vector<int> pieces = PageSpriteIds(page);
        std::multiset<int> ids(pieces.begin(), pieces.end());
        for (int id = 10001; id <= 10006; ++id) ids.insert(id);
        return ids;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPageSelector::Instance()->page = 1;
        doc.BuildScene(window);
        const CDIBImage* before = doc.background;
        ASSERT_NE(nullptr, before);
        if (c.missing)
            DeleteFileA(background.c_str());
        else
            WriteFileBytes(background, c.bytes);
        for (int turn : {1, 0, 0}) {  // pages 2, 1 and 30
            doc.ChangePage(window, turn);
            const std::vector<int> ids = IdsBackToFront();
            EXPECT_EQ(ownIds(CPageSelector::Instance()->page), std::multiset<int>(ids.begin(), ids.end()));
            EXPECT_EQ(before, doc.background);
            EXPECT_EQ(0, view.placedCount);
        }
        WriteFileBytes(background, good);
    }
    // Without any picture read yet the scene starts empty too.
    WriteFileBytes(background, Bytes());
    CPageSelector::Instance()->page = 1;
    CAnimDoc first;
    CAnimView firstView{cursors};
    first.LinkView(&firstView);
    for (int build = 0; build < 2; ++build) {
        first.BuildScene(window);
        int count = 0;
        for (CSprite* s = first.sprites.First(); s; s = first.sprites.Next()) ++count;
        EXPECT_EQ(38, count);
    }
    EXPECT_EQ(nullptr, first.background);
    // Mended, it is read for the next page: nothing was kept in its place.
    WriteFileBytes(background, good);
    first.ChangePage(window, 1);
    ASSERT_NE(nullptr, first.background);
    EXPECT_EQ(1024, first.background->GetWidth());
    first.DeleteContents();
}

// The background, the button strips and the label strip are read for the first page
// built; the pages after it read only their own pieces. So with those files taken away
// after the first page every later page still shows them, while a piece image taken
// away is missing from its page.
TEST_F(AnimDocTest, PicturesEveryPageShowsAreReadForTheFirstPageOnly) {
    doc.BuildScene(window);
    const CDIBImage* background = doc.background;
    ASSERT_NE(nullptr, background);
    TakenFiles taken;
    taken.Take(currentDirectory() + boardBackground.fileName);
    taken.Take(currentDirectory() + pageLabelStrip.fileName);
    for (const ScreenButton& button : boardButtons) taken.Take(currentDirectory() + button.fileName);
    taken.Take(currentDirectory() + DataFileName(PageSpriteIds(2)[0]));
    for (int turn : {1, 0, 0}) {  // pages 2, 1 and 30
        doc.ChangePage(window, turn);
        const int page = CPageSelector::Instance()->page;
        SCOPED_TRACE(page);
        std::vector<int> expected = PageSpriteIds(page);
        if (page == 2) expected.erase(expected.begin());
        for (int id = ID_QUIT; id <= pageLabelId; ++id) expected.push_back(id);
        EXPECT_EQ(expected, IdsBackToFront());
        EXPECT_EQ(background, doc.background);
        CGridSprite* label = dynamic_cast<CGridSprite*>(doc.FindSprite(pageLabelId));
        ASSERT_NE(nullptr, label);
        EXPECT_EQ(page, label->GetRow());
        EXPECT_EQ(pageLabelStrip.cellHeight, label->GetCellHeight());
        for (const ScreenButton& button : boardButtons) {
            CGridSprite* sprite = dynamic_cast<CGridSprite*>(doc.FindSprite(button.commandId));
            ASSERT_NE(nullptr, sprite) << button.commandId;
            EXPECT_EQ(button.height, sprite->GetCellHeight());
            EXPECT_EQ(0, sprite->GetRow());
        }
    }
}

// Read at start, behind the title, the pictures every page shows need no file when the
// first page is built.
TEST_F(AnimDocTest, PicturesReadAtStartServeTheFirstPage) {
    doc.ReadBoardPictures();
    TakenFiles taken;
    taken.Take(currentDirectory() + boardBackground.fileName);
    taken.Take(currentDirectory() + pageLabelStrip.fileName);
    for (const ScreenButton& button : boardButtons) taken.Take(currentDirectory() + button.fileName);
    doc.BuildScene(window);
    ASSERT_NE(nullptr, doc.background);
    EXPECT_EQ(1024, doc.background->GetWidth());
    std::vector<int> expected = PageSpriteIds(1);
    for (int id = ID_QUIT; id <= pageLabelId; ++id) expected.push_back(id);
    EXPECT_EQ(expected, IdsBackToFront());
}

// The view's off-screen picture made at start for the background read then, in the
// board's size, is the one the first page is composed in.
TEST_F(AnimDocTest, TheOffScreenPictureMadeAtStartServesTheFirstPage) {
    CAnimDoc started;
    CAnimView startedView{cursors};
    started.LinkView(&startedView);
    EXPECT_EQ(0, startedView.PrepareOffscreen(window, started.pictures.Background())) << "nothing read yet";
    started.ReadBoardPictures();
    EXPECT_EQ(1, startedView.PrepareOffscreen(window, started.pictures.Background()));
    CDIBImage* made = startedView.GetOffscreen();
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(1024, made->GetWidth());
    EXPECT_EQ(768, made->GetHeight());
    started.BuildScene(window);
    ASSERT_NE(nullptr, started.background);
    EXPECT_EQ(made, startedView.GetOffscreen());
    startedView.Redraw(window);
    // Composed there: the board's corner shows the background's own pixel.
    const unsigned char* board = made->PixelAddress(0, 0);
    const unsigned char* own = started.background->PixelAddress(0, 0);
    ASSERT_NE(nullptr, board);
    EXPECT_EQ(0, std::memcmp(board, own, 3));
    started.DeleteContents();
    startedView.ReleaseWindowDC();
}

// The background damaged when it is read at start, behind the title: nothing is kept in
// its place. Mended before Play, the first page reads it; still damaged, the first page
// starts from an empty scene with its pieces, buttons and label, as without any picture
// read, and the next page reads it once it is mended.
TEST_F(AnimDocTest, ABackgroundDamagedAtStartIsReadAgainWhenItIsNeeded) {
    const std::string background = currentDirectory() + boardBackground.fileName;
    const Bytes good = ReadFileBytes(background);
    const struct {
        const char* what;
        Bytes bytes;
        bool missing;
    } cases[] = {
        {"missing", {}, true},
        {"empty", {}, false},
        {"cut", Bytes(good.begin(), good.begin() + good.size() / 2), false},
        {"header alone", Bytes(good.begin(), good.begin() + 54), false},
    };
    auto damage = [&](const auto& c) {
        if (c.missing)
            DeleteFileA(background.c_str());
        else
            WriteFileBytes(background, c.bytes);
    };
    std::vector<int> pageOne = PageSpriteIds(1);
    for (int id = ID_QUIT; id <= pageLabelId; ++id) pageOne.push_back(id);
    for (const auto& c : cases)
        for (bool mendedBeforePlay : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (mendedBeforePlay ? ", mended before Play" : ""));
            CPageSelector::Instance()->page = 1;
            damage(c);
            CAnimDoc started;
            CAnimView startedView{cursors};
            started.LinkView(&startedView);
            started.ReadBoardPictures();
            if (mendedBeforePlay) WriteFileBytes(background, good);
            started.BuildScene(window);
            std::vector<int> ids;
            for (CSprite* s = started.sprites.First(); s; s = started.sprites.Next()) ids.push_back(s->GetId());
            EXPECT_EQ(pageOne, ids);
            EXPECT_EQ(mendedBeforePlay, started.background != nullptr);
            WriteFileBytes(background, good);
            started.ChangePage(window, 1);
            ASSERT_NE(nullptr, started.background);
            EXPECT_EQ(1024, started.background->GetWidth());
            EXPECT_EQ(768, started.background->GetHeight());
            started.DeleteContents();
        }
    WriteFileBytes(background, good);
    CPageSelector::Instance()->page = 1;
}

// A strip that cannot be read for the first page is no kept failure: the next page reads
// its file again, as it reads the page's pieces.
TEST_F(AnimDocTest, AStripUnreadableForTheFirstPageIsReadForTheNext) {
    const std::string quit = currentDirectory() + boardButtons[0].fileName;
    const Bytes quitBytes = ReadFileBytes(quit);
    TakenFiles taken;
    taken.Take(currentDirectory() + pageLabelStrip.fileName);
    taken.Take(quit, Bytes(quitBytes.begin(), quitBytes.begin() + quitBytes.size() / 2), false);
    doc.BuildScene(window);
    EXPECT_EQ(nullptr, doc.FindSprite(pageLabelId));
    EXPECT_EQ(nullptr, doc.FindSprite(ID_QUIT));
    EXPECT_NE(nullptr, doc.FindSprite(ID_INFO));

    taken.PutBack();
    doc.ChangePage(window, 1);
    CGridSprite* cell = dynamic_cast<CGridSprite*>(doc.FindSprite(pageLabelId));
    ASSERT_NE(nullptr, cell);
    EXPECT_EQ(2, cell->GetRow());
    EXPECT_NE(nullptr, doc.FindSprite(ID_QUIT));
}

// The pieces of the page the board opens on, read ahead one picture at a time behind the
// title: the page is then built without opening their files. A piece that could not be
// read ahead is read when the page is built, and what was read ahead goes with the build.
TEST_F(AnimDocTest, PiecesReadAheadBuildTheirPageWithoutTheirFiles) {
    CPageSelector::Instance()->page = 2;
    const std::vector<int> ids = PageSpriteIds(2);
    TakenFiles taken;
    taken.Take(currentDirectory() + DataFileName(ids[0]));
    size_t tried = 0;
    while (doc.ReadPageAhead()) ++tried;
    EXPECT_EQ(ids.size(), tried);
    EXPECT_EQ(ids.size() - 1, doc.piecesAhead.Count());
    EXPECT_FALSE(doc.ReadPageAhead()) << "every picture has been tried once";
    taken.PutBack();
    for (size_t i = 1; i < ids.size(); ++i) taken.Take(currentDirectory() + DataFileName(ids[i]));

    doc.BuildScene(window);
    std::vector<int> expected = ids;
    for (int id = ID_QUIT; id <= pageLabelId; ++id) expected.push_back(id);
    EXPECT_EQ(expected, IdsBackToFront());
    for (int id : ids) {
        CSprite* piece = doc.FindSprite(id);
        ASSERT_NE(nullptr, piece) << id;
        EXPECT_EQ(100, piece->GetWidth()) << id;
        int32_t colour = 0;
        ASSERT_EQ(1, piece->GetPixel(90, 70, colour)) << id;
        EXPECT_EQ(boardfixture::IdColour(id) & 0xFFFFFF, colour) << id;
    }
    EXPECT_EQ(0u, doc.piecesAhead.Count());

    // The next page is read from its files, as every page after the first.
    taken.PutBack();
    doc.ChangePage(window, 0);
    EXPECT_EQ(PageSpriteIds(1).size() + (pageLabelId - ID_QUIT + 1), IdsBackToFront().size());
}

// Read ahead for one page, the pictures serve no other: the page shown when Play comes
// (after a fresh start, say) is read from its files, and reading ahead for it starts over.
TEST_F(AnimDocTest, PiecesReadAheadForAnotherPageAreNotUsed) {
    CPageSelector::Instance()->page = 2;
    while (doc.ReadPageAhead()) {
    }
    ASSERT_EQ(PageSpriteIds(2).size(), doc.piecesAhead.Count());
    CPageSelector::Instance()->page = 1;
    EXPECT_TRUE(doc.ReadPageAhead());
    EXPECT_EQ(1u, doc.piecesAhead.Count()) << "page 2's pictures dropped, page 1's first read";
    EXPECT_EQ(nullptr, doc.piecesAhead.Take(2, PageSpriteIds(2)[0]));
    EXPECT_NE(nullptr, doc.piecesAhead.Take(1, PageSpriteIds(1)[0]));

    CPageSelector::Instance()->page = 2;
    while (doc.ReadPageAhead()) {
    }
    CPageSelector::Instance()->page = 1;
    doc.BuildScene(window);
    std::vector<int> expected = PageSpriteIds(1);
    for (int id = ID_QUIT; id <= pageLabelId; ++id) expected.push_back(id);
    EXPECT_EQ(expected, IdsBackToFront());
    EXPECT_EQ(0u, doc.piecesAhead.Count());
}
