// The picture book as the board view shows it: in place of the board while open, the
// board untouched underneath, and its images read ahead one at a time.

#include <gtest/gtest.h>

#include <vector>

#include "SceneTest.h"
#include "game/ids/PageCount.h"
#include "game/Catalogue.h"
#include "game/PageTable.h"
#include "game/PictureBook.h"
#include "imaging/CDIBImage.h"
#include "sprites/CSprite.h"

namespace {

// Pixels where two pictures of the same size differ (every pixel when they do not).
int Differences(const CDIBImage& a, const CDIBImage& b) {
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight()) return a.GetWidth() * a.GetHeight();
    int differ = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x) {
            const unsigned char *p = a.PixelAddress(x, y), *q = b.PixelAddress(x, y);
            differ += p[0] != q[0] || p[1] != q[1] || p[2] != q[2];
        }
    return differ;
}

int Colour(const CDIBImage* image, int x, int y) {
    int c = -1;
    image->GetPixel(x, y, c);
    return c;
}

// The board of the fixture's page 1 (pieces of their id's colour on a gradient).
class BookViewTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        boardfixture::MakeGameDirectory("book-view", {1});
        doc.BuildScene(window);
        ASSERT_NE(nullptr, doc.background);
        view.Redraw(window);
        pages.assign(pageCount, PageProgress());
        pages[0] = ProgressFromRecords(1, {});
    }
    std::vector<PageProgress> pages;
};

}  // namespace

TEST_F(BookViewTest, WhileOpenTheViewShowsTheBookAndTheBoardComesBackUnchanged) {
    CDIBImage board(0, 0);
    ASSERT_TRUE(board.CopyFrom(*view.GetOffscreen()));
    CDIBImage book(0, 0);
    ASSERT_TRUE(book.Create(1024, 768));
    CPictureBook().Draw(book, doc.background, pages);
    ASSERT_GT(Differences(board, book), 100000);

    ASSERT_TRUE(view.book.Open(doc.background, pages));
    view.RefreshBackground(window);
    EXPECT_EQ(0, Differences(book, *view.GetOffscreen()));
    // What changes on the board meanwhile is not drawn over the book.
    CSprite* loose = doc.FindSprite(0);
    ASSERT_NE(nullptr, loose);
    loose->SetPosition(600, 300);
    view.Redraw(window);
    EXPECT_EQ(0, Differences(book, *view.GetOffscreen()));

    view.book.Close();
    view.RefreshBackground(window);
    EXPECT_EQ(boardfixture::IdColour(0), Colour(view.GetOffscreen(), 600 + loose->GetWidth() - 2, 300 + loose->GetHeight() - 2));
    const SpriteSpec& rest = GetPageLayout(1)->lists[PieceSetLoose][0];
    loose->SetPosition(rest.x, rest.y);
    view.Redraw(window);
    EXPECT_EQ(0, Differences(board, *view.GetOffscreen()));
}

TEST_F(BookViewTest, TheIdleStepReadsOneImageAtATimeAndNoneWhileAPieceIsInTheHand) {
    CPictureBook& pictures = view.book.pictures;
    ASSERT_EQ(0u, pictures.ImagesRead());
    view.ReadBookAhead();
    EXPECT_EQ(1u, pictures.ImagesRead());
    view.dragging = 1;
    view.ReadBookAhead();
    EXPECT_EQ(1u, pictures.ImagesRead());
    view.dragging = 0;
    view.slide.Start(2, POINT{0, 0}, POINT{100, 100}, GetTickCount());
    view.ReadBookAhead();
    EXPECT_EQ(1u, pictures.ImagesRead());
    view.slide.Clear();
    // Then on until every hole and placed image of every page is kept (the fixture has
    // page 1's alone; a missing one is kept as giving nothing).
    for (size_t read = 1; read < size_t(2 * piecesOnPages); ++read) {
        view.ReadBookAhead();
        ASSERT_EQ(read + 1, pictures.ImagesRead());
    }
    view.ReadBookAhead();
    EXPECT_EQ(size_t(2 * piecesOnPages), pictures.ImagesRead());
    EXPECT_FALSE(pictures.ReadAhead());
}
