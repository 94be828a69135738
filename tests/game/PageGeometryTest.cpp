// The layouts against the board: where each of a piece's four images lies, given the
// image sizes that follow from its outline, and whether a child's natural move places it.
#include <gtest/gtest.h>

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
const Box picture = {pictureLeft, pictureTop, pictureRight, pictureBottom};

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
                        j == 0 ? CardImageSize(p.holeX, p.holeY) : HoleImageSize(p.width, p.height));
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
        for (size_t j = 0; j < pieces.size(); ++j) {
            SCOPED_TRACE(testing::Message() << "page " << page << " piece " << j);
            const Piece& a = pieces[j];
            EXPECT_TRUE(Within(a.loose, screen));
            EXPECT_TRUE(Within(a.lifted, a.loose)) << "the resting lifted piece stays on its loose piece";
            EXPECT_LE(a.loose.bottom, buttonBarTop);
            EXPECT_FALSE(Overlap(a.loose, picture));
            for (size_t k = j + 1; k < pieces.size(); ++k)
                EXPECT_FALSE(Overlap(a.loose, pieces[k].loose)) << "with piece " << k;
        }
    }
}

TEST(PageGeometry, HolesLieApartInsideThePicture) {
    for (int page = 1; page <= pageCount; ++page) {
        std::vector<Piece> pieces = PagePieces(page);
        const Box card = pieces[0].hole;
        EXPECT_EQ(cardRight, card.right);
        EXPECT_EQ(cardBottom, card.bottom);
        EXPECT_TRUE(Within(card, picture));
        for (size_t j = 0; j < pieces.size(); ++j) {
            SCOPED_TRACE(testing::Message() << "page " << page << " piece " << j);
            const Piece& a = pieces[j];
            EXPECT_TRUE(Within(a.hole, screen));
            EXPECT_TRUE(Within(a.outline, card));
            EXPECT_TRUE(Within(a.outline, a.hole));
            EXPECT_TRUE(Within(a.hole, picture));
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
