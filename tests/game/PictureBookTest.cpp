#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "game/BookLayout.h"
#include "game/Catalogue.h"
#include "game/PageProgress.h"
#include "game/PageTable.h"
#include "game/PictureBook.h"
#include "game/PieceGeometry.h"
#include "persistence/Paths.h"
#include "persistence/SaveRecord.h"
#include "support/ContentFiles.h"
#include "support/TestFiles.h"

namespace {

// The records a page turn writes for page p with the given pieces in their holes: each
// piece's four sprites where the layout puts them, shown as its state has them.
std::vector<SaveRecord> PageRecords(int page, const std::set<int>& placed) {
    const PageLayout* layout = GetPageLayout(page);
    std::vector<SaveRecord> records;
    for (int set = 0; set < pieceSetCount; ++set)
        for (int k = 0; k < LayoutPieceCount(*layout); ++k) {
            const SpriteSpec& e = layout->lists[set][k];
            const bool in = placed.count(k) != 0;
            SaveRecord r;
            r.id = e.index;
            r.x = e.x;
            r.y = e.y;
            r.visible = set == PieceSetPlaced ? in : set == PieceSetLifted ? 0 : !in;
            records.push_back(r);
        }
    return records;
}

std::set<int> AllPieces(int page) {
    std::set<int> all;
    for (int k = 0; k < PagePieceCount(page); ++k) all.insert(k);
    return all;
}

Bytes SaveFile(const std::vector<SaveRecord>& records, int placedCount, const std::string& text = "BRIXOLA2") {
    Bytes bytes;
    AppendString(bytes, text);
    AppendInt(bytes, 512);
    AppendInt(bytes, placedCount);
    for (const SaveRecord& r : records)
        for (int v : {r.id, r.x, r.y, r.z, r.visible, r.mirrored}) AppendInt(bytes, v);
    return bytes;
}

uint32_t ColourAt(const CDIBImage& image, int x, int y) {
    const unsigned char* p = image.PixelAddress(x, y);
    return uint32_t(p[0]) | p[1] << 8 | p[2] << 16;
}

// The small pixel of page p's card over the middle of piece k's outline on the board.
POINT PieceMiddle(int page, int k) {
    const PiecePlace& p = piecePlaces[PageFirstPiece(page) + k];
    const BookRect card = BoardCardRect(page);
    const int bx = p.holeX + holeOutlineX + p.width / 2, by = p.holeY + holeOutlineY + p.height / 2;
    return {(bx - card.left) / bookScale, (by - card.top) / bookScale};
}

}  // namespace

TEST(PageProgressTest, TheStateOfAPageFromItsRecords) {
    struct Case {
        const char* what;
        int page;
        std::vector<SaveRecord> records;
        PageProgress::State state;
        std::set<int> placed;
    } cases[] = {
        {"no save", 1, {}, PageProgress::Untouched, {}},
        {"looked at, nothing placed", 1, PageRecords(1, {}), PageProgress::Untouched, {}},
        {"one piece in", 5, PageRecords(5, {1}), PageProgress::Begun, {1}},
        {"all but one in", 9, PageRecords(9, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), PageProgress::Begun,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"every piece in", 1, PageRecords(1, AllPieces(1)), PageProgress::Finished, AllPieces(1)},
        {"another page's save", 2, PageRecords(1, AllPieces(1)), PageProgress::Untouched, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PageProgress progress = ProgressFromRecords(c.page, c.records);
        EXPECT_EQ(c.state, progress.state);
        ASSERT_EQ(size_t(PagePieceCount(c.page)), progress.placed.size());
        for (int k = 0; k < PagePieceCount(c.page); ++k) EXPECT_EQ(c.placed.count(k) != 0, progress.placed[k] != 0) << k;
    }
}

TEST(PageProgressTest, APieceShownHalfPlacedCountsAsLooseAsThePageWouldShowIt) {
    std::vector<SaveRecord> records = PageRecords(3, {0, 2});
    // Piece 2's hole shown again beside its placed sprite: the page puts it back loose.
    for (SaveRecord& r : records)
        if (r.id == GetPageLayout(3)->lists[PieceSetHole][2].index) r.visible = 1;
    const PageProgress progress = ProgressFromRecords(3, records);
    EXPECT_EQ(PageProgress::Begun, progress.state);
    EXPECT_EQ((std::vector<char>{1, 0, 0, 0}), progress.placed);
}

TEST(PageProgressTest, SaveFilesOfEveryKindReadFromTheGameFolder) {
    ScratchFolder game("book-saves");
    CreateDirectoryA((game / "save2").c_str(), nullptr);
    WriteFileBytes(game / "save2\\page01.sav", SaveFile(PageRecords(1, AllPieces(1)), 8));
    WriteFileBytes(game / "save2\\page05.sav", SaveFile(PageRecords(5, {0, 3}), 2));
    WriteFileBytes(game / "save2\\page07.sav", SaveFile(PageRecords(7, {}), 0));
    WriteFileBytes(game / "save2\\page09.sav", SaveFile(PageRecords(9, {1}), 1, "BRIXOLA3"));  // not a save
    WriteFileBytes(game / "save2\\page11.sav", Bytes{8, 0, 0, 0, 'B', 'R'});                      // cut short
    Bytes cut = SaveFile(PageRecords(12, {0}), 1);
    cut.resize(cut.size() - 30);  // ends inside a record, the placed sprite long before
    WriteFileBytes(game / "save2\\page12.sav", cut);
    const std::string saved = currentDirectory;
    currentDirectory = game.Path();
    const std::vector<PageProgress> pages = ReadAllPageProgress();
    currentDirectory = saved;
    ASSERT_EQ(size_t(pageCount), pages.size());
    for (int page = 1; page <= pageCount; ++page) {
        const PageProgress::State expected = page == 1 ? PageProgress::Finished
                                             : page == 5 || page == 12 ? PageProgress::Begun
                                                                       : PageProgress::Untouched;
        EXPECT_EQ(expected, pages[page - 1].state) << "page " << page;
    }
    EXPECT_EQ((std::vector<char>{1, 0, 0, 1}), pages[4].placed);
}

TEST(BookLayoutTest, ThirtyCardsEachInsideItsOwnSlotOnTheScreen) {
    for (int page = 1; page <= pageCount; ++page) {
        SCOPED_TRACE(page);
        const BookRect small = SmallCardRect(page), card = BookCardRect(page);
        EXPECT_LE(small.right, bookCellWidth);
        EXPECT_LE(small.bottom, bookCellHeight);
        EXPECT_EQ(small.right, card.Width());
        EXPECT_EQ(small.bottom, card.Height());
        const int slotX = bookLeft + (page - 1) % bookColumns * bookSlotWidth;
        const int slotY = bookTop + (page - 1) / bookColumns * bookSlotHeight;
        // Room round each card for its shadow and its star.
        EXPECT_GE(card.left, slotX + 8);
        EXPECT_GE(card.top, slotY + 4);
        EXPECT_LE(card.right + 8, slotX + bookSlotWidth);
        EXPECT_LE(card.bottom + 4, slotY + bookSlotHeight);
    }
    EXPECT_LE(bookLeft + bookColumns * bookSlotWidth, 1024);
    EXPECT_LE(bookTop + bookRows * bookSlotHeight, 768);
    EXPECT_EQ(pageCount, bookColumns * bookRows);
}

TEST(BookLayoutTest, APointFindsThePageOfTheCardUnderIt) {
    for (int page = 1; page <= pageCount; ++page) {
        const BookRect c = BookCardRect(page);
        EXPECT_EQ(page, BookPageAt((c.left + c.right) / 2, (c.top + c.bottom) / 2));
        EXPECT_EQ(page, BookPageAt(c.left, c.top));
        EXPECT_EQ(page, BookPageAt(c.right - 1, c.bottom - 1));
        EXPECT_EQ(0, BookPageAt(c.right, c.top));  // right and bottom edges exclusive
        EXPECT_EQ(0, BookPageAt(c.left, c.bottom));
        EXPECT_EQ(0, BookPageAt(c.left - 1, c.top));
    }
    const BookRect p17 = BookCardRect(17);
    EXPECT_EQ(17, BookPageAt(p17.left + 10, p17.top + 10));
    struct Case {
        int x, y;
    } outside[] = {{0, 0}, {5, 300}, {1023, 767}, {-40, 100}, {500, -3}, {bookLeft + bookSlotWidth, 100}};
    for (const Case& c : outside) EXPECT_EQ(0, BookPageAt(c.x, c.y)) << c.x << "," << c.y;
}

namespace {

// The book drawn from the generated sheet, copied into a game folder of its own.
class PictureBookTest : public ::testing::Test {
protected:
    void SetUp() override {
        const Bytes sheetFile = ReadFileBytes(ContentPath("dist/Data2/m0012.dat"));
        ASSERT_FALSE(sheetFile.empty());
        CreateDirectoryA((game / "data2").c_str(), nullptr);
        WriteFileBytes(game / "data2\\m0012.dat", sheetFile);
        saved = currentDirectory;
        currentDirectory = game.Path();
        ASSERT_EQ(1, book.LoadSheet());
        target.Create(1024, 768);
        background.Create(1024, 768);
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x) {
                unsigned char* p = background.PixelAddress(x, y);
                p[0] = static_cast<unsigned char>(x);
                p[1] = static_cast<unsigned char>(y);
                p[2] = 0x80;
            }
    }
    void TearDown() override { currentDirectory = saved; }

    uint32_t Fresh(int page, int x, int y) const { return ColourAt(book.sheet, x, (page - 1) * bookCellHeight + y); }
    uint32_t Done(int page, int x, int y) const {
        return ColourAt(book.sheet, bookCellWidth + x, (page - 1) * bookCellHeight + y);
    }
    uint32_t Drawn(int page, int x, int y) const {
        const BookRect c = BookCardRect(page);
        return ColourAt(target, c.left + x, c.top + y);
    }
    bool InStar(int page, int x, int y) const {
        const BookRect c = BookCardRect(page);
        const int r = CPictureBook::starRadius + 3;
        return std::abs(c.left + x - (c.right - 6)) <= r && std::abs(c.top + y - (c.top + 6)) <= r;
    }

    ScratchFolder game{"book-game"};
    std::string saved;
    CPictureBook book;
    CDIBImage target{0, 0};
    CDIBImage background{0, 0};
};

}  // namespace

TEST_F(PictureBookTest, EveryHoleShowsOnTheSmallPictureAndEachSmallPixelFindsItsPiece) {
    for (int page = 1; page <= pageCount; ++page)
        for (int k = 1; k < PagePieceCount(page); ++k) {
            SCOPED_TRACE("page " + std::to_string(page) + " piece " + std::to_string(k));
            const POINT m = PieceMiddle(page, k);
            EXPECT_EQ(k, book.PieceAt(page, m.x, m.y));
            // Its hole differs from the piece in it over a good part of the piece's pixels
            // (the middle of its box may be outside its shape: two cherries, a ring).
            const PiecePlace& p = piecePlaces[PageFirstPiece(page) + k];
            const BookRect small = SmallCardRect(page);
            int mine = 0, differing = 0;
            for (int y = 0; y < small.bottom; ++y)
                for (int x = 0; x < small.right; ++x)
                    if (book.PieceAt(page, x, y) == k) {
                        ++mine;
                        differing += Fresh(page, x, y) != Done(page, x, y);
                    }
            EXPECT_GE(mine, p.width * p.height / (bookScale * bookScale) * 9 / 10);
            EXPECT_GT(differing, mine / 4);
        }
    // The card's top left corner is the card itself, the same in both.
    EXPECT_EQ(0, book.PieceAt(1, 0, 0));
    EXPECT_EQ(Fresh(1, 1, 1), Done(1, 1, 1));
}

TEST_F(PictureBookTest, FinishedBegunAndUntouchedPagesEachDrawTheirState) {
    std::vector<PageProgress> pages(pageCount);
    for (int page = 1; page <= pageCount; ++page) pages[page - 1] = ProgressFromRecords(page, {});
    pages[0] = ProgressFromRecords(1, PageRecords(1, AllPieces(1)));
    pages[4] = ProgressFromRecords(5, PageRecords(5, {1}));
    ASSERT_EQ(PageProgress::Finished, pages[0].state);
    ASSERT_EQ(PageProgress::Begun, pages[4].state);
    book.Draw(target, &background, pages);

    // Finished: the complete picture, in full colour, and a gold star on its corner.
    const BookRect s1 = SmallCardRect(1);
    int starPixels = 0;
    for (int y = 0; y < s1.bottom; ++y)
        for (int x = 0; x < s1.right; ++x) {
            if (InStar(1, x, y)) {
                starPixels += Drawn(1, x, y) == CPictureBook::starColour;
                continue;
            }
            ASSERT_EQ(Done(1, x, y), Drawn(1, x, y)) << x << "," << y;
        }
    EXPECT_GT(starPixels, 200);
    const BookRect c1 = BookCardRect(1);
    EXPECT_EQ(CPictureBook::starColour, ColourAt(target, c1.right - 6, c1.top + 6));

    // Begun: piece 1 in its place, the others' holes open, in full colour, no star.
    const POINT in = PieceMiddle(5, 1), open = PieceMiddle(5, 2);
    EXPECT_EQ(Done(5, in.x, in.y), Drawn(5, in.x, in.y));
    EXPECT_EQ(Fresh(5, open.x, open.y), Drawn(5, open.x, open.y));
    const BookRect s5 = SmallCardRect(5);
    for (int y = 0; y < s5.bottom; ++y)
        for (int x = 0; x < s5.right; ++x) {
            const int piece = book.PieceAt(5, x, y);
            ASSERT_EQ(piece == 1 ? Done(5, x, y) : Fresh(5, x, y), Drawn(5, x, y)) << x << "," << y;
        }
    const BookRect c5 = BookCardRect(5);
    EXPECT_NE(CPictureBook::starColour, ColourAt(target, c5.right - 6, c5.top + 6));

    // Untouched: the picture as first seen, faded, every pixel.
    for (int page : {2, 17, 30}) {
        const BookRect s = SmallCardRect(page);
        for (int y = 0; y < s.bottom; ++y)
            for (int x = 0; x < s.right; ++x)
                ASSERT_EQ(CPictureBook::Faded(Fresh(page, x, y)), Drawn(page, x, y)) << page << ": " << x << "," << y;
    }
    // Between the cards the table shows, and each card's shadow darkens it.
    EXPECT_EQ(ColourAt(background, 2, 2), ColourAt(target, 2, 2));
    EXPECT_EQ(ColourAt(background, c5.left - 3, c5.top), ColourAt(target, c5.left - 3, c5.top));
    const uint32_t table = ColourAt(background, c5.right + 1, c5.bottom + 1);
    const uint32_t shadow = ColourAt(target, c5.right + 1, c5.bottom + 1);
    EXPECT_EQ(((table >> 16 & 0xFF) * 2 / 3), shadow >> 16 & 0xFF);
}

TEST_F(PictureBookTest, ADifferentSaveDrawsADifferentCard) {
    std::vector<PageProgress> pages(pageCount);
    for (int page = 1; page <= pageCount; ++page) pages[page - 1] = ProgressFromRecords(page, {});
    pages[8] = ProgressFromRecords(9, PageRecords(9, {2, 5}));
    book.Draw(target, nullptr, pages);
    std::vector<uint32_t> first;
    const BookRect s9 = SmallCardRect(9);
    for (int y = 0; y < s9.bottom; ++y)
        for (int x = 0; x < s9.right; ++x) first.push_back(Drawn(9, x, y));
    pages[8] = ProgressFromRecords(9, PageRecords(9, {2, 5, 7}));
    book.DrawCard(target, 9, pages[8]);
    int changed = 0;
    for (int y = 0, i = 0; y < s9.bottom; ++y)
        for (int x = 0; x < s9.right; ++x, ++i)
            if (first[i] != Drawn(9, x, y)) {
                ++changed;
                EXPECT_EQ(7, book.PieceAt(9, x, y)) << x << "," << y;  // only piece 7's pixels
            }
    EXPECT_GT(changed, 30);
    // Without a background the table is plain wood.
    EXPECT_EQ(CPictureBook::woodColour, ColourAt(target, 1, 1));
}

TEST(PictureBookSheetTest, WithoutTheSheetTheCardsArePlainButStillShowTheirState) {
    ScratchFolder empty("book-empty");
    const std::string saved = currentDirectory;
    currentDirectory = empty.Path();
    CPictureBook book;
    EXPECT_EQ(0, book.LoadSheet());
    currentDirectory = saved;
    CDIBImage target(0, 0);
    target.Create(1024, 768);
    std::vector<PageProgress> pages(pageCount);
    for (int page = 1; page <= pageCount; ++page) pages[page - 1] = ProgressFromRecords(page, {});
    pages[0] = ProgressFromRecords(1, PageRecords(1, AllPieces(1)));
    book.Draw(target, nullptr, pages);
    const BookRect c1 = BookCardRect(1), c2 = BookCardRect(2);
    EXPECT_EQ(CPictureBook::plainCardColour, ColourAt(target, c1.left + 2, c1.bottom - 3));
    EXPECT_EQ(CPictureBook::starColour, ColourAt(target, c1.right - 6, c1.top + 6));
    EXPECT_EQ(CPictureBook::Faded(CPictureBook::plainCardColour), ColourAt(target, c2.left + 2, c2.bottom - 3));
}

TEST(PictureBookSheetTest, FadingWashesEveryColourTowardsThePaper) {
    EXPECT_EQ(0xF4EDE0u, CPictureBook::Faded(0xF4EDE0));
    const uint32_t black = CPictureBook::Faded(0x000000);
    EXPECT_EQ((0xF4u * 3 + 2) / 5, black >> 16);
    const uint32_t red = CPictureBook::Faded(0xFF0000);
    EXPECT_GT(red >> 16 & 0xFF, red & 0xFF);  // still reddish
    EXPECT_GT(red & 0xFF, 0x80u);             // but pale
}
