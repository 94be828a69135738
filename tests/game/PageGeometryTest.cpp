// The layouts against the board: where each of a piece's four images lies, given the
// image sizes that follow from its outline, and whether a child's natural move places it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "game/Catalogue.h"
#include "game/PageTable.h"
#include "game/PieceGeometry.h"

namespace {

struct Box {
    int left, top, right, bottom;  // right and bottom exclusive
};

Box At(int x, int y, PieceSize s) { return {x, y, x + s.width, y + s.height}; }

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Within(const Box& inner, const Box& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The sprite's bounding-box test: strictly inside, the first row and column excluded.
bool StrictlyInside(int x, int y, const Box& b) {
    return b.left < x && x < b.right && b.top < y && y < b.bottom;
}

const Box screen = {0, 0, 1024, 768};

struct Piece {
    PiecePlace place;
    Box loose, lifted, hole, outline;  // outline: where the shape lies inside the hole
};

std::vector<Piece> PagePieces(int page) {
    std::vector<Piece> pieces;
    const int first = PageFirstPiece(page);
    for (int j = 0; j < PagePieceCount(page); ++j) {
        const PiecePlace& p = piecePlaces[first + j];
        Piece piece;
        piece.place = p;
        piece.loose = At(p.looseX, p.looseY, LooseImageSize(p.width, p.height));
        piece.lifted = At(p.looseX + looseOutlineX, p.looseY + looseOutlineY,
                          LiftedImageSize(p.width, p.height));
        piece.hole = At(p.holeX, p.holeY,
                        j == 0 ? CardImageSize() : HoleImageSize(p.width, p.height));
        piece.outline = At(p.holeX + holeOutlineX, p.holeY + holeOutlineY, {p.width, p.height});
        pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace

TEST(PageGeometry, TableAgreesWithTheDescriptorLists) {
    for (int page = 1; page <= pageCount; ++page) {
        const PageLayout* layout = GetPageLayout(page);
        std::vector<Piece> pieces = PagePieces(page);
        for (size_t j = 0; j < pieces.size(); ++j) {
            EXPECT_EQ(pieces[j].loose.left, layout->lists[PieceSetLoose][j].x);
            EXPECT_EQ(pieces[j].loose.top, layout->lists[PieceSetLoose][j].y);
            EXPECT_EQ(pieces[j].hole.left, layout->lists[PieceSetHole][j].x);
            EXPECT_EQ(pieces[j].hole.top, layout->lists[PieceSetHole][j].y);
            EXPECT_EQ(pieces[j].lifted.left, layout->lists[PieceSetLifted][j].x);
            EXPECT_EQ(pieces[j].lifted.top, layout->lists[PieceSetLifted][j].y);
        }
    }
}

TEST(PageGeometry, LoosePiecesLieApartBesideThePictureAboveTheButtons) {
    for (int page = 1; page <= pageCount; ++page) {
        std::vector<Piece> pieces = PagePieces(page);
        const Box card = pieces[0].hole;
        for (size_t j = 0; j < pieces.size(); ++j) {
            SCOPED_TRACE(testing::Message() << "page " << page << " piece " << j);
            const Piece& a = pieces[j];
            EXPECT_TRUE(Within(a.loose, screen));
            EXPECT_TRUE(Within(a.lifted, a.loose)) << "the resting lifted piece stays on its loose piece";
            EXPECT_LE(a.loose.bottom, buttonBarTop);
            EXPECT_FALSE(Overlap(a.loose, card));
            for (size_t k = j + 1; k < pieces.size(); ++k)
                EXPECT_FALSE(Overlap(a.loose, pieces[k].loose)) << "with piece " << k;
        }
    }
}

TEST(PageGeometry, HolesLieApartInsideThePicture) {
    for (int page = 1; page <= pageCount; ++page) {
        std::vector<Piece> pieces = PagePieces(page);
        const Box card = pieces[0].hole;
        EXPECT_EQ(cardWidth, card.right - card.left);
        EXPECT_EQ(cardHeight, card.bottom - card.top);
        EXPECT_TRUE(Within(card, screen));
        EXPECT_LE(card.bottom, buttonBarTop);
        for (size_t j = 0; j < pieces.size(); ++j) {
            SCOPED_TRACE(testing::Message() << "page " << page << " piece " << j);
            const Piece& a = pieces[j];
            EXPECT_TRUE(Within(a.hole, screen));
            EXPECT_TRUE(Within(a.outline, card));
            EXPECT_TRUE(Within(a.outline, a.hole));
            // The hole image's margin round its outline may reach past the card's edge.
            EXPECT_TRUE(Within(a.hole, {card.left - holeOutlineX, card.top - holeOutlineY, card.right, card.bottom}));
            EXPECT_GT(a.place.width, 20);
            EXPECT_GT(a.place.height, 20);
            for (size_t k = j + 1; k < pieces.size(); ++k)
                EXPECT_FALSE(Overlap(a.outline, pieces[k].outline)) << "with piece " << k;
        }
    }
}

// Held centred under the pointer with its lifted image right over its hole, the piece is
// placed: the pointer is strictly inside its own hole's box, the front-most hole there is
// its own (on a freshly built page later holes lie in front), and the lifted sprite sits
// in the middle of the placement window.
TEST(PageGeometry, NaturalMovePlacesEveryPiece) {
    for (int page = 1; page <= pageCount; ++page) {
        std::vector<Piece> pieces = PagePieces(page);
        for (size_t j = 0; j < pieces.size(); ++j) {
            SCOPED_TRACE(testing::Message() << "page " << page << " piece " << j);
            const Piece& a = pieces[j];
            const int w = a.lifted.right - a.lifted.left, h = a.lifted.bottom - a.lifted.top;
            const int liftedX = a.outline.left, liftedY = a.outline.top;
            const int px = liftedX + w / 2, py = liftedY + h / 2;
            // The view centres the piece on the pointer: x - w / 2, y - h / 2.
            EXPECT_EQ(liftedX, px - w / 2);
            EXPECT_EQ(liftedY, py - h / 2);
            int front = -1;
            for (size_t k = 0; k < pieces.size(); ++k)
                if (StrictlyInside(px, py, pieces[k].hole)) front = static_cast<int>(k);
            EXPECT_EQ(static_cast<int>(j), front);
            const int dx = (liftedX - 10) - a.hole.left, dy = (liftedY - 9) - a.hole.top;
            EXPECT_EQ(0, dx);
            EXPECT_EQ(0, dy);
        }
    }
}

namespace {

// The largest share of a picture that an empty rectangle through its centre covers,
// touching none of the outlines: how empty the middle of the picture looks.
double EmptyMiddle(const std::vector<Box>& outlines, const Box& picture) {
    const double cx = (picture.left + picture.right) / 2.0, cy = (picture.top + picture.bottom) / 2.0;
    std::vector<int> lefts = {picture.left}, rights = {picture.right};
    for (const Box& b : outlines) {
        if (b.right <= cx) lefts.push_back(b.right);
        if (b.left >= cx) rights.push_back(b.left);
    }
    double best = 0;
    for (int x0 : lefts)
        for (int x1 : rights) {
            int y0 = picture.top, y1 = picture.bottom;
            bool blocked = false;
            for (const Box& b : outlines) {
                if (b.right <= x0 || b.left >= x1) continue;
                if (b.top < cy && cy < b.bottom) blocked = true;
                if (b.bottom <= cy) y0 = std::max(y0, b.bottom);
                if (b.top >= cy) y1 = std::min(y1, b.top);
            }
            if (!blocked) best = std::max(best, double(x1 - x0) * (y1 - y0));
        }
    return best / (double(picture.right - picture.left) * (picture.bottom - picture.top));
}

}  // namespace

// The measure on a 100 x 100 picture: an empty picture is all middle, a piece over the
// centre leaves none, a band across the middle between two rows of pieces is found.
TEST(PageGeometry, EmptyMiddleMeasureOnKnownPictures) {
    const Box picture = {0, 0, 100, 100};
    EXPECT_DOUBLE_EQ(1.0, EmptyMiddle({}, picture));
    EXPECT_DOUBLE_EQ(0.0, EmptyMiddle({{40, 40, 60, 60}}, picture));
    // Pieces along the top and the bottom leave the band between them, 100 x 40.
    EXPECT_DOUBLE_EQ(0.4, EmptyMiddle({{0, 0, 100, 30}, {0, 70, 100, 100}}, picture));
    // A piece on the left of that band narrows it to 70 x 40.
    EXPECT_DOUBLE_EQ(0.28, EmptyMiddle({{0, 0, 100, 30}, {0, 70, 100, 100}, {0, 35, 30, 65}}, picture));
}

// No picture leaves an empty middle larger than a quarter of itself: the pieces fill the
// scene rather than line its edges.
TEST(PageGeometry, NoPictureHasAnEmptyMiddle) {
    double worst = 0;
    int worstPage = 0;
    for (int page = 1; page <= pageCount; ++page) {
        std::vector<Piece> pieces = PagePieces(page);
        const Box card = pieces[0].hole;
        const Box picture = {card.left + cardFrameSize, card.top + cardFrameSize,
                             card.right - cardShadowSize - cardFrameSize, card.bottom - cardShadowSize - cardFrameSize};
        std::vector<Box> outlines;
        for (const Piece& p : pieces) outlines.push_back(p.outline);
        const double empty = EmptyMiddle(outlines, picture);
        EXPECT_LE(empty, 0.25) << "page " << page;
        if (empty > worst) worst = empty, worstPage = page;
    }
    std::printf("[ figure   ] emptiest middle: %.3f of the picture (page %d)\n", worst, worstPage);
}
