// The 928 generated piece images against the catalogue: format, sizes, and how the four
// images of a piece line up with each other and with the page picture.
#include <gtest/gtest.h>

#include <vector>

#include "support/PieceImages.h"
#include "game/PageTable.h"
#include "game/PieceGeometry.h"

namespace {

struct Bounds {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

Bounds OpaqueBounds(const B2Image& img) {
    Bounds b;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.Opaque(x, y)) {
                if (x < b.left) b.left = x;
                if (y < b.top) b.top = y;
                if (x > b.right) b.right = x;
                if (y > b.bottom) b.bottom = y;
            }
    return b;
}

struct PieceImages {
    B2Image loose, hole, placed, lifted;
};

PieceImages ReadPiece(int n) {
    return {ReadPieceImage(n), ReadPieceImage(n + 232), ReadPieceImage(n + 464), ReadPieceImage(n + 696)};
}

// Runs check(j, place, images) on every piece of the pages, j its entry on its page.
template <typename Check>
void ForEveryPagePiece(Check check) {
    for (int page = 1; page <= pageCount; ++page)
        for (int j = 0; j < PagePieceCount(page); ++j) {
            const int n = PageFirstPiece(page) + j;
            SCOPED_TRACE(testing::Message() << "piece " << n);
            check(j, piecePlaces[n], ReadPiece(n));
        }
}

}  // namespace

TEST(PieceFiles, EveryFileIsAWellFormedImage) {
    for (int index = 0; index < dataFileCount; ++index) {
        const B2Image img = ReadPieceImage(index);
        ASSERT_EQ("", img.problem) << DataFileName(index);
        // A sprite with no opaque pixel could never be seen or picked up.
        EXPECT_GE(OpaqueBounds(img).right, 0) << DataFileName(index);
    }
}

TEST(PieceFiles, SizesFollowTheOutlineOfEachPiece) {
    ForEveryPagePiece([](int j, const PiecePlace& p, const PieceImages& images) {
        const PieceSize loose = LooseImageSize(p.width, p.height);
        const PieceSize lifted = LiftedImageSize(p.width, p.height);
        const PieceSize hole = j == 0 ? CardImageSize() : HoleImageSize(p.width, p.height);
        EXPECT_EQ(loose.width, images.loose.width);
        EXPECT_EQ(loose.height, images.loose.height);
        EXPECT_EQ(lifted.width, images.lifted.width);
        EXPECT_EQ(lifted.height, images.lifted.height);
        EXPECT_EQ(hole.width, images.hole.width);
        EXPECT_EQ(hole.height, images.hole.height);
        EXPECT_EQ(hole.width, images.placed.width);
        EXPECT_EQ(hole.height, images.placed.height);
    });
}

// Loose outline at (14, 7), lifted at (0, 0), hole at (10, 9); the placed image covers
// exactly its hole; and inside the shape the loose, lifted and placed pictures are the
// same pixels at those offsets.
TEST(PieceFiles, TheFourImagesOfAPieceLineUp) {
    ForEveryPagePiece([](int j, const PiecePlace& p, const PieceImages& im) {
        ASSERT_EQ("", im.hole.problem);
        const Bounds lifted = OpaqueBounds(im.lifted), loose = OpaqueBounds(im.loose);
        EXPECT_EQ(0, lifted.left);
        EXPECT_EQ(0, lifted.top);
        EXPECT_EQ(looseOutlineX, loose.left);
        EXPECT_EQ(looseOutlineY, loose.top);
        if (j > 0) {
            const Bounds hole = OpaqueBounds(im.hole);
            EXPECT_EQ(holeOutlineX, hole.left);
            EXPECT_EQ(holeOutlineY, hole.top);
            EXPECT_LT(hole.right, holeOutlineX + p.width);
            EXPECT_LT(hole.bottom, holeOutlineY + p.height);
        }
        int holeMaskDiffers = 0;
        for (int y = 0; y < im.hole.height; ++y)
            for (int x = 0; x < im.hole.width; ++x)
                if (im.hole.Opaque(x, y) != im.placed.Opaque(x, y)) ++holeMaskDiffers;
        EXPECT_EQ(0, holeMaskDiffers) << "the placed image covers its hole exactly";
        // Inner pixels of the shape (not on its soft edge) are the same pixels in all three.
        int shape = 0, same = 0;
        for (int y = 1; y + 1 < p.height; ++y)
            for (int x = 1; x + 1 < p.width; ++x) {
                bool inner = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) inner = inner && InLiftedShape(im.lifted, x + dx, y + dy);
                if (!inner) continue;
                ++shape;
                const uint32_t c = im.lifted.At(x, y);
                if (im.loose.At(x + looseOutlineX, y + looseOutlineY) == c &&
                    im.placed.At(x + holeOutlineX, y + holeOutlineY) == c)
                    ++same;
            }
        EXPECT_GT(shape, p.width * p.height / 5);
        EXPECT_GE(same, shape * 97 / 100) << "of " << shape << " inner shape pixels";
    });
}

// On every page the holes tile the picture card: each card pixel belongs to exactly one
// hole image (the first piece's holds the card around the others), and the same for the
// placed images, so the finished page shows one whole picture.
TEST(PieceFiles, HolesAndPlacedPiecesTileTheCard) {
    for (int page = 1; page <= pageCount; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        const int first = PageFirstPiece(page), count = PagePieceCount(page);
        const int cardX = piecePlaces[first].holeX, cardY = piecePlaces[first].holeY;
        const int w = cardWidth, h = cardHeight;
        for (int set = PieceSetHole; set <= PieceSetPlaced; ++set) {
            std::vector<int> cover(size_t(w) * h, 0);
            for (int j = 0; j < count; ++j) {
                const B2Image img = ReadPieceImage(set * 232 + first + j);
                const PiecePlace& p = piecePlaces[first + j];
                for (int y = 0; y < img.height; ++y)
                    for (int x = 0; x < img.width; ++x)
                        if (img.Opaque(x, y)) {
                            const int cx = p.holeX + x - cardX, cy = p.holeY + y - cardY;
                            ASSERT_TRUE(cx >= 0 && cy >= 0 && cx < w && cy < h);
                            ++cover[size_t(cy) * w + cx];
                        }
            }
            int wrong = 0;
            for (int c : cover)
                if (c != 1) ++wrong;
            EXPECT_EQ(0, wrong) << (set == PieceSetHole ? "holes" : "placed pieces");
        }
    }
}

// Where the placed pieces and the holes show the same card (outside the shapes), the
// completed page and the fresh page are the same picture; inside a shape they differ.
TEST(PieceFiles, HoleShowsTheRecessAndPlacedShowsThePiece) {
    ForEveryPagePiece([](int, const PiecePlace& p, const PieceImages& im) {
        int inside = 0, differs = 0, outside = 0, outsideDiffers = 0;
        for (int y = 0; y < im.hole.height; ++y)
            for (int x = 0; x < im.hole.width; ++x) {
                if (!im.hole.Opaque(x, y)) continue;
                const int sx = x - holeOutlineX, sy = y - holeOutlineY;
                const bool inShape = sx >= 0 && sy >= 0 && sx < p.width && sy < p.height &&
                                     InLiftedShape(im.lifted, sx, sy);
                const bool same = im.hole.At(x, y) == im.placed.At(x, y);
                if (inShape) {
                    ++inside;
                    if (!same) ++differs;
                } else {
                    ++outside;
                    if (!same) ++outsideDiffers;
                }
            }
        EXPECT_GE(differs, inside * 9 / 10);
        EXPECT_EQ(0, outsideDiffers) << "of " << outside;
    });
}

TEST(PieceFiles, SparePiecesExistAsSmallImages) {
    for (int n = piecesOnPages; n < pieceNumberCount; ++n)
        for (int set = 0; set < pieceSetCount; ++set) {
            const B2Image img = ReadPieceImage(set * 232 + n);
            EXPECT_EQ("", img.problem) << n;
            EXPECT_GT(img.width, 0);
        }
}
