/*
 * Checks how the picture book turns saved pages into a menu of small cards. Saved records go
 * through ProgressFromRecords, which gives each page a state and its placed pieces; BookLayout
 * says where the card lies, and CPictureBook draws it in that state. The helpers build records and
 * save files from the page layout and work out the expected picture separately, so the drawing
 * code is not compared with itself. File reading depends on the shared currentDirectory(), so
 * tests that change it put the old value back. Pages count from 1, while pieces and vector entries
 * count from 0.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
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
            // A piece is either in or loose, so its placed sprite and its hole are never shown
            // together here, and the lifted sprite stays hidden. With page 5 and {1}, piece 1 gets
            // placed 1 and hole 0, while piece 0 gets placed 0 and hole 1.
            r.visible = set == PieceSetPlaced ? in : set == PieceSetLifted ? 0 : !in;
            records.push_back(r);
        }
    return records;
}

// Piece numbers are relative to the page, from 0, as PageRecords expects them; they are not the
// book-wide numbers that index piecePlaces.
std::set<int> AllPieces(int page) {
    std::set<int> all;
    for (int k = 0; k < PagePieceCount(page); ++k) all.insert(k);
    return all;
}

// Builds a save in the order the reader expects: the marker text, two ints, then six ints a
// record. placedCount is written as given and not worked out from the records, so the caller has
// to keep the two in step. Another text makes a file that must be refused.
Bytes SaveFile(const std::vector<SaveRecord>& records, int placedCount, const std::string& text = "BRIXOLA2") {
    Bytes bytes;
    AppendString(bytes, text);
    AppendInt(bytes, 512);
    AppendInt(bytes, placedCount);
    for (const SaveRecord& r : records)
        for (int v : {r.id, r.x, r.y, r.z, r.visible, r.mirrored}) AppendInt(bytes, v);
    return bytes;
}

// Packs a pixel as 0xRRGGBB: the first byte in memory is blue and the third is red. GetPixel gives
// the opposite order, so its values can't be compared with these unless red and blue are swapped.
uint32_t ColourAt(const CDIBImage& image, int x, int y) {
    const unsigned char* p = image.PixelAddress(x, y);
    return uint32_t(p[0]) | p[1] << 8 | p[2] << 16;
}

}  // namespace

// Compares both the state and the flag of each piece, since a right state could hide a wrong
// piece. The last case feeds page 1's records to page 2: their ids belong to other sprites, so
// they must count for nothing.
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
    // Pieces 0 and 2 start as placed. Once piece 2's hole is visible too, its placed sprite alone
    // is not enough, so only piece 0 still counts and the page stays Begun.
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
    // With four-byte ints a record takes 24 bytes, so losing 30 removes the last record and 6
    // bytes of the one before. Records read before the cut must still count, which is why page 12
    // is expected to be Begun.
    cut.resize(cut.size() - 30);  // ends inside a record, the placed sprite long before
    WriteFileBytes(game / "save2\\page12.sav", cut);
    const std::string saved = currentDirectory();
    currentDirectory() = game.Path();
    const std::vector<PageProgress> pages = ReadAllPageProgress();
    // Put back before the first ASSERT, because a failed ASSERT leaves the test at once and later
    // tests would then look in the scratch folder.
    currentDirectory() = saved;
    ASSERT_EQ(size_t(pageCount), pages.size());
    for (int page = 1; page <= pageCount; ++page) {
        // Page 7 has a sound save with nothing placed, page 9 the wrong text and page 11 a broken
        // header. They must come out the same as pages with no file, and must not stop the pages
        // after them from being read.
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
        // SmallCardRect serves as a size: its right and bottom are the card's width and height,
        // and the drawing tests loop up to them from 0.
        EXPECT_EQ(small.right, card.Width());
        EXPECT_EQ(small.bottom, card.Height());
        // Slots fill row by row from page 1: page 1 is column 0 of row 0, and page bookColumns + 1
        // is column 0 of row 1. The margins checked below leave at least 16 pixels between
        // neighbours in a row and 8 between rows.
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
    // Probes the middle, the first and last pixels inside, and the points just outside. A point in
    // the gap between cards must give 0 and not the nearest page.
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
        // The last point lies on the first column of the second slot, within the margin of at
        // least 8 pixels left of its card, so being in a slot is not enough to hit a page. The
        // negative points guard against division rounding towards zero into the first column or
        // row.
        int x, y;
    } outside[] = {{0, 0}, {5, 300}, {1023, 767}, {-40, 100}, {500, -3}, {bookLeft + bookSlotWidth, 100}};
    for (const Case& c : outside) EXPECT_EQ(0, BookPageAt(c.x, c.y)) << c.x << "," << c.y;
}

namespace {

// The game folder of the generated content as the game names folders.
std::string ContentGameFolder() {
    std::string path = ContentPath("dist");
    for (char& c : path)
        if (c == '/') c = '\\';
    // A path such as /work/dist becomes Z:\work\dist, the drive where Wine shows the Unix root by
    // default. A path that starts with a drive letter or a folder name only has its slashes
    // turned.
    return path[0] == '\\' ? "Z:" + path : path;
}

// Page p's small picture worked out another way: every image read whole by the game's
// image reader, stacked as the board stacks them, and the middle pixel of each 5 x 5
// block taken.
std::vector<uint32_t> ReferencePicture(int page, const std::set<int>& placed) {
    const BookRect card = BoardCardRect(page), small = SmallCardRect(page);
    // Starts out plain, so a pixel no image covers keeps plainCardColour. The tests use this to
    // show that the images cover the whole card.
    std::vector<uint32_t> picture(size_t(small.right) * small.bottom, CPictureBook::plainCardColour);
    // Piece order matters: a later image overwrites an earlier one where they overlap, as on the
    // board. Each piece adds just one image, placed or hole, and both are laid at the hole's
    // position.
    for (int j = 0; j < PagePieceCount(page); ++j) {
        const int set = placed.count(j) ? PieceSetPlaced : PieceSetHole;
        CDIBImage image(0, 0);
        if (!image.ReadPath(DataFileName(set * pieceSetStride + PageFirstPiece(page) + j))) continue;
        const PiecePlace& p = piecePlaces[PageFirstPiece(page) + j];
        for (int ty = 0; ty < small.bottom; ++ty)
            for (int tx = 0; tx < small.right; ++tx) {
                // Small pixel tx = 3 samples 3 * 5 + 2 = 17 pixels from the card's left edge. The
                // min keeps the last sample on the card when its width is not a multiple of
                // bookScale. Taking off holeX turns the board position into one inside the image.
                const int bx = std::min(card.left + tx * bookScale + bookScale / 2, card.right - 1) - p.holeX;
                const int by = std::min(card.top + ty * bookScale + bookScale / 2, card.bottom - 1) - p.holeY;
                if (bx < 0 || by < 0 || bx >= image.GetWidth() || by >= image.GetHeight()) continue;
                int32_t c = 0;
                image.GetPixel(bx, by, c);  // red + 256 green + 65536 blue
                // Swaps red and blue to get the 0xRRGGBB form of ColourAt: pure red arrives as
                // 0x0000FF and leaves as 0xFF0000.
                const uint32_t rgb = uint32_t(c & 0xFF) << 16 | (c & 0xFF00) | (uint32_t(c) >> 16 & 0xFF);
                // Magenta marks a transparent pixel, so what earlier pieces drew there must stay.
                if (rgb != 0xFF00FF) picture[size_t(ty) * small.right + tx] = rgb;
            }
    }
    return picture;
}

// The book drawn from the generated content's own images.
class PictureBookTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = currentDirectory();
        currentDirectory() = ContentGameFolder();
        CDIBImage probe(0, 0);
        // Fails here with the folder's name when the content can't be read, rather than later with
        // a wrong picture. After this failure the test body is skipped, but TearDown still runs
        // and restores the folder.
        ASSERT_EQ(1, probe.ReadPath(DataFileName(0))) << currentDirectory();
        target.Create(1024, 768);
        background.Create(1024, 768);
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x) {
                unsigned char* p = background.PixelAddress(x, y);
                // Blue follows x and green follows y, each wrapping at 256, so a background copied
                // to the wrong place shows up. Red is the same everywhere, which gives the shadow
                // check a fixed value to start from.
                p[0] = static_cast<unsigned char>(x);
                p[1] = static_cast<unsigned char>(y);
                p[2] = 0x80;
            }
        for (int page = 1; page <= pageCount; ++page) pages.push_back(ProgressFromRecords(page, {}));
    }
    void TearDown() override { currentDirectory() = saved; }

    uint32_t Drawn(int page, int x, int y) const {
        const BookRect c = BookCardRect(page);
        return ColourAt(target, c.left + x, c.top + y);
    }
    // A square round the star's centre, 6 pixels in from the card's top right corner, with 3
    // pixels to spare beyond the radius. Pixels in it are left out of the picture comparison, as
    // they may show star or card.
    bool InStar(int page, int x, int y) const {
        const BookRect c = BookCardRect(page);
        const int r = CPictureBook::starRadius + 3;
        return std::abs(c.left + x - (c.right - 6)) <= r && std::abs(c.top + y - (c.top + 6)) <= r;
    }

    std::string saved;
    // Each test gets a new fixture and so a new book, which is why ImagesRead can be compared with
    // exact totals.
    CPictureBook book;
    CDIBImage target{0, 0};
    CDIBImage background{0, 0};
    std::vector<PageProgress> pages;
};

}  // namespace

TEST_F(PictureBookTest, TheSmallPictureIsThePageAsTheBoardStacksItForEveryPageAndState) {
    for (int page = 1; page <= pageCount; ++page) {
        SCOPED_TRACE(page);
        std::set<int> some;
        // Every second piece from 0 on, so placed and hole images are mixed on one card and their
        // stacking is tested as well as the two plain states.
        for (int k = 0; k < PagePieceCount(page); k += 2) some.insert(k);
        for (const std::set<int>& placed : {std::set<int>{}, some, AllPieces(page)}) {
            const std::vector<uint32_t> expected = ReferencePicture(page, placed);
            ASSERT_EQ(expected, book.SmallPicture(page, ProgressFromRecords(page, PageRecords(page, placed))));
        }
        // Where the images lie the card is drawn, never plain.
        const std::vector<uint32_t> fresh = ReferencePicture(page, {});
        EXPECT_EQ(0, std::count(fresh.begin(), fresh.end(), CPictureBook::plainCardColour));
    }
}

TEST_F(PictureBookTest, ReadingAheadReadsEveryImageOnceAndChangesNoCard) {
    const std::vector<uint32_t> before = book.SmallPicture(9, ProgressFromRecords(9, PageRecords(9, {3})));
    const size_t afterOneCard = book.ImagesRead();
    // One card needs one image a piece, whichever state the piece is in; the other image of each
    // piece is left for ReadAhead.
    EXPECT_EQ(size_t(PagePieceCount(9)), afterOneCard);
    int steps = 0;
    while (book.ReadAhead()) ++steps;
    // Every hole and placed image of the pages, each read once.
    EXPECT_EQ(size_t(2 * piecesOnPages), book.ImagesRead());
    // Each call that returns true reads exactly one image, and those the first card loaded are not
    // read again. If the book had 100 pieces and the card had read 12, there would be 200 - 12 =
    // 188 steps.
    EXPECT_EQ(2 * piecesOnPages - int(afterOneCard), steps);
    EXPECT_FALSE(book.ReadAhead());
    EXPECT_EQ(before, book.SmallPicture(9, ProgressFromRecords(9, PageRecords(9, {3}))));
    for (int page : {1, 17, 30})
        EXPECT_EQ(ReferencePicture(page, AllPieces(page)),
                  book.SmallPicture(page, ProgressFromRecords(page, PageRecords(page, AllPieces(page)))));
    EXPECT_EQ(size_t(2 * piecesOnPages), book.ImagesRead());  // nothing read again
}

TEST_F(PictureBookTest, FinishedBegunAndUntouchedPagesEachDrawTheirState) {
    pages[0] = ProgressFromRecords(1, PageRecords(1, AllPieces(1)));
    pages[4] = ProgressFromRecords(5, PageRecords(5, {1}));
    ASSERT_EQ(PageProgress::Finished, pages[0].state);
    ASSERT_EQ(PageProgress::Begun, pages[4].state);
    book.Draw(target, &background, pages);

    // Finished: the complete picture, in full colour, and a gold star on its corner.
    const std::vector<uint32_t> done1 = ReferencePicture(1, AllPieces(1));
    const BookRect s1 = SmallCardRect(1);
    int starPixels = 0;
    for (int y = 0; y < s1.bottom; ++y)
        for (int x = 0; x < s1.right; ++x) {
            if (InStar(1, x, y)) {
                // Counted, not compared pixel by pixel, so the star's exact outline may change as
                // long as more than 200 of its pixels fall on the card.
                starPixels += Drawn(1, x, y) == CPictureBook::starColour;
                continue;
            }
            ASSERT_EQ(done1[size_t(y) * s1.right + x], Drawn(1, x, y)) << x << "," << y;
        }
    EXPECT_GT(starPixels, 200);
    const BookRect c1 = BookCardRect(1);
    EXPECT_EQ(CPictureBook::starColour, ColourAt(target, c1.right - 6, c1.top + 6));

    // Begun: piece 1 in its place, the other holes open, in full colour, no star; it
    // differs from the page as first seen only where piece 1's image lies.
    const std::vector<uint32_t> fresh5 = ReferencePicture(5, {});
    const BookRect s5 = SmallCardRect(5), card5 = BoardCardRect(5);
    const PiecePlace& p1 = piecePlaces[PageFirstPiece(5) + 1];
    int changed = 0;
    for (int y = 0; y < s5.bottom; ++y)
        for (int x = 0; x < s5.right; ++x) {
            if (Drawn(5, x, y) == fresh5[size_t(y) * s5.right + x]) continue;
            ++changed;
            const int bx = card5.left + x * bookScale + 2, by = card5.top + y * bookScale + 2;
            // The hole image is larger than the piece by the outline on the left and top and the
            // padding on the right and bottom, so changes are allowed over that whole box and
            // nowhere else.
            EXPECT_TRUE(bx >= p1.holeX && by >= p1.holeY && bx < p1.holeX + p1.width + holeOutlineX + holePadRight &&
                        by < p1.holeY + p1.height + holeOutlineY + holePadBottom)
                << x << "," << y;
        }
    // The area is divided by bookScale squared to count small pixels, and a third of that must
    // change: a 100 x 75 piece gives 7500 / 25 / 3 = 100. Without this, a card that ignored its
    // placed piece would pass the loop above with no changes at all.
    EXPECT_GT(changed, p1.width * p1.height / (bookScale * bookScale) / 3);
    const BookRect c5 = BookCardRect(5);
    EXPECT_NE(CPictureBook::starColour, ColourAt(target, c5.right - 6, c5.top + 6));

    // Untouched: the picture as first seen, faded, every pixel.
    for (int page : {2, 17, 30}) {
        const std::vector<uint32_t> fresh = ReferencePicture(page, {});
        const BookRect s = SmallCardRect(page);
        for (int y = 0; y < s.bottom; ++y)
            for (int x = 0; x < s.right; ++x)
                ASSERT_EQ(CPictureBook::Faded(fresh[size_t(y) * s.right + x]), Drawn(page, x, y))
                    << page << ": " << x << "," << y;
    }
    // Between the cards the table shows, and each card's shadow darkens it.
    EXPECT_EQ(ColourAt(background, 2, 2), ColourAt(target, 2, 2));
    // Three pixels left of the card lies in the margin and must be untouched, so the shadow may
    // not reach that far on this side.
    EXPECT_EQ(ColourAt(background, c5.left - 3, c5.top), ColourAt(target, c5.left - 3, c5.top));
    const uint32_t table = ColourAt(background, c5.right + 1, c5.bottom + 1);
    const uint32_t shadow = ColourAt(target, c5.right + 1, c5.bottom + 1);
    // The shadow keeps two thirds of the table's colour. Red is 0x80 all over the background, so
    // 128 * 2 / 3 = 85 is expected here.
    EXPECT_EQ(((table >> 16 & 0xFF) * 2 / 3), shadow >> 16 & 0xFF);
}

TEST(PictureBookFilesTest, WithoutThePagesImagesTheCardsArePlainButStillShowTheirState) {
    ScratchFolder empty("book-empty");
    const std::string saved = currentDirectory();
    currentDirectory() = empty.Path();
    CPictureBook book;
    CDIBImage target(0, 0);
    target.Create(1024, 768);
    std::vector<PageProgress> pages;
    for (int page = 1; page <= pageCount; ++page) pages.push_back(ProgressFromRecords(page, {}));
    pages[0] = ProgressFromRecords(1, PageRecords(1, AllPieces(1)));
    // The null background is part of the test: the book must fill the table itself. The folder has
    // to stay changed until Draw returns, or the book could find images elsewhere.
    book.Draw(target, nullptr, pages);
    currentDirectory() = saved;
    const BookRect c1 = BookCardRect(1), c2 = BookCardRect(2);
    // Taken near the lower left corner, well away from the star at the top right.
    EXPECT_EQ(CPictureBook::plainCardColour, ColourAt(target, c1.left + 2, c1.bottom - 3));
    EXPECT_EQ(CPictureBook::starColour, ColourAt(target, c1.right - 6, c1.top + 6));
    EXPECT_EQ(CPictureBook::Faded(CPictureBook::plainCardColour), ColourAt(target, c2.left + 2, c2.bottom - 3));
    // Without a background the table is plain wood.
    EXPECT_EQ(CPictureBook::woodColour, ColourAt(target, 1, 1));
}

TEST(PictureBookFilesTest, FadingWashesEveryColourTowardsThePaper) {
    // The paper colour is the fixed point of the fading: washing it again must not shift it, not
    // even by rounding.
    EXPECT_EQ(0xF4EDE0u, CPictureBook::Faded(0xF4EDE0));
    const uint32_t black = CPictureBook::Faded(0x000000);
    // Black shows the paper's share alone, three fifths with 2 added for rounding: (244 * 3 + 2) /
    // 5 = 146. By the same rule the blue of pure red becomes (224 * 3 + 2) / 5 = 134, just above
    // the 0x80 asked for below.
    EXPECT_EQ((0xF4u * 3 + 2) / 5, black >> 16);
    const uint32_t red = CPictureBook::Faded(0xFF0000);
    EXPECT_GT(red >> 16 & 0xFF, red & 0xFF);  // still reddish
    EXPECT_GT(red & 0xFF, 0x80u);             // but pale
}
