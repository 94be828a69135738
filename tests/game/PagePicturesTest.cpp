// What a small child meets on every page, measured on the generated images: each piece a
// different kind of thing with its own shape, big enough to hold, and a hole that stands
// out from the picture around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/PageTable.h"
#include "game/PieceGeometry.h"
#include "support/PieceImages.h"

namespace {

// A piece's shape where it lies when placed: its outline box on the board and which of
// the box's pixels are the piece.
struct Shape {
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<char> in;
    int area = 0;
    bool At(int px, int py) const { return px >= 0 && py >= 0 && px < w && py < h && in[size_t(py) * w + px]; }
};

Shape PieceShape(int piece) {
    const B2Image lifted = ReadPieceImage(PieceSetLifted * 232 + piece);
    int left = lifted.width, top = lifted.height, right = -1, bottom = -1;
    for (int y = 0; y < lifted.height; ++y)
        for (int x = 0; x < lifted.width; ++x)
            if (InLiftedShape(lifted, x, y)) {
                left = std::min(left, x), top = std::min(top, y);
                right = std::max(right, x), bottom = std::max(bottom, y);
            }
    Shape s;
    if (right < 0) return s;
    const PiecePlace& p = piecePlaces[piece];
    s.x = p.holeX + holeOutlineX + left, s.y = p.holeY + holeOutlineY + top;
    s.w = right - left + 1, s.h = bottom - top + 1;
    s.in.assign(size_t(s.w) * s.h, 0);
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
            if (InLiftedShape(lifted, left + x, top + y)) {
                s.in[size_t(y) * s.w + x] = 1;
                ++s.area;
            }
    return s;
}

// How much two outlines cover each other (shared pixels over pixels of either) when laid
// one on the other centre to centre and then shifted up to `reach` pixels either way,
// at the best such shift.
double BestOverlap(const Shape& a, const Shape& b, int reach) {
    const int cw = std::max(a.w, b.w) + 2 * reach + 2, ch = std::max(a.h, b.h) + 2 * reach + 2;
    const int words = (cw + 63) / 64;
    auto place = [&](const Shape& s, int dx, std::vector<uint64_t>& rows) {
        rows.assign(size_t(words) * ch, 0);
        const int ox = (cw - s.w) / 2 + dx, oy = (ch - s.h) / 2;
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
                if (s.in[size_t(y) * s.w + x]) {
                    const int cx = ox + x;
                    rows[size_t(oy + y) * words + cx / 64] |= uint64_t(1) << (cx % 64);
                }
    };
    std::vector<uint64_t> ra, rb;
    place(a, 0, ra);
    int best = 0;
    for (int dx = -reach; dx <= reach; ++dx) {
        place(b, dx, rb);
        for (int dy = -reach; dy <= reach; ++dy) {
            int shared = 0;
            for (int y = 0; y < ch; ++y) {
                const int by = y - dy;
                if (by < 0 || by >= ch) continue;
                for (int k = 0; k < words; ++k)
                    shared += __builtin_popcountll(ra[size_t(y) * words + k] & rb[size_t(by) * words + k]);
            }
            best = std::max(best, shared);
        }
    }
    return double(best) / (a.area + b.area - best);
}

double Luminance(uint32_t rgb) {
    auto channel = [](uint32_t c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

double Contrast(double l1, double l2) { return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05); }

std::vector<std::vector<Shape>> AllPageShapes() {
    std::vector<std::vector<Shape>> pages;
    for (int page = 1; page <= pageCount; ++page) {
        std::vector<Shape> shapes;
        for (int j = 0; j < PagePieceCount(page); ++j) shapes.push_back(PieceShape(PageFirstPiece(page) + j));
        pages.push_back(shapes);
    }
    return pages;
}

const std::vector<std::vector<Shape>>& PageShapes() {
    static const std::vector<std::vector<Shape>> shapes = AllPageShapes();
    return shapes;
}

// The worst figure of a measure over all pieces, kept for the log and the closing note.
void Report(const char* what, double value, const std::string& where) {
    std::printf("[ figure   ] %s: %.4f (%s)\n", what, value, where.c_str());
    testing::Test::RecordProperty(what, where + ": " + std::to_string(value));
}

}  // namespace

// The generator lists the kinds it drew on each page; no page shows a kind twice, so no
// two pieces of a page are the same picture.
TEST(PagePictures, EveryKindAtMostOncePerPage) {
    std::ifstream in(ContentPath("casts.txt"));
    ASSERT_TRUE(in.good());
    std::string line;
    int page = 0;
    while (std::getline(in, line)) {
        ++page;
        SCOPED_TRACE(line);
        std::istringstream words(line);
        std::string tag, scene;
        int number = 0;
        words >> tag >> number >> scene;
        EXPECT_EQ(page, number);
        std::vector<std::string> kinds;
        std::set<std::string> seen;
        for (std::string kind; words >> kind;) {
            EXPECT_TRUE(seen.insert(kind).second) << kind << " twice";
            kinds.push_back(kind);
        }
        EXPECT_EQ(PagePieceCount(page), int(kinds.size()));
    }
    EXPECT_EQ(pageCount, page);
}

// Two different things can still share an outline (a round ball and a round apple); a
// child holding one over the other's hole could not tell why it is refused.
TEST(PagePictures, NoTwoHolesOfAPageLookAlike) {
    double worst = 0;
    std::string where;
    for (int page = 1; page <= pageCount; ++page) {
        const std::vector<Shape>& shapes = PageShapes()[page - 1];
        for (size_t j = 0; j < shapes.size(); ++j)
            for (size_t k = j + 1; k < shapes.size(); ++k) {
                const double overlap = BestOverlap(shapes[j], shapes[k], 10);
                EXPECT_LT(overlap, 0.8) << "page " << page << " pieces " << j << " and " << k;
                if (overlap > worst) {
                    worst = overlap;
                    where = "page " + std::to_string(page) + " pieces " + std::to_string(j) + ", " + std::to_string(k);
                }
            }
    }
    Report("worst outline overlap", worst, where);
}

// The measure itself: the same shape matches fully however it is shifted within reach,
// a shape against a half of itself covers half, and a shift beyond reach is not found.
TEST(PagePictures, OverlapMeasureOnKnownShapes) {
    auto rect = [](int w, int h, int fillW) {
        Shape s;
        s.w = w, s.h = h;
        s.in.assign(size_t(w) * h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < fillW; ++x) s.in[size_t(y) * w + x] = 1;
        s.area = fillW * h;
        return s;
    };
    const Shape full = rect(40, 30, 40), half = rect(20, 30, 20), offset = rect(70, 30, 40);
    EXPECT_DOUBLE_EQ(1.0, BestOverlap(full, full, 10));
    EXPECT_DOUBLE_EQ(0.5, BestOverlap(full, half, 10));
    // Centred, the 40-wide block in a 70-wide box sits 15 px off: found with reach 15 only.
    EXPECT_DOUBLE_EQ(1.0, BestOverlap(full, offset, 15));
    EXPECT_LT(BestOverlap(full, offset, 10), 0.8);
}

// Small hands need big pieces: every outline at least 64 px across its short side and
// 100 px along its long side.
TEST(PagePictures, EveryPieceIsBigEnoughToHold) {
    int smallest = 1 << 30;
    std::string where;
    for (int page = 1; page <= pageCount; ++page) {
        const std::vector<Shape>& shapes = PageShapes()[page - 1];
        for (size_t j = 0; j < shapes.size(); ++j) {
            const Shape& s = shapes[j];
            SCOPED_TRACE(testing::Message() << "page " << page << " piece " << j);
            EXPECT_GE(std::min(s.w, s.h), 64) << s.w << " x " << s.h;
            EXPECT_GE(std::max(s.w, s.h), 100) << s.w << " x " << s.h;
            if (std::min(s.w, s.h) < smallest) {
                smallest = std::min(s.w, s.h);
                where = "page " + std::to_string(page) + " piece " + std::to_string(j) + ", " + std::to_string(s.w) +
                        " x " + std::to_string(s.h);
            }
        }
    }
    Report("smallest short side", smallest, where);
}

// Each hole, as the page is first seen, against the card in a band of 4 pixels round its
// outline: a luminance contrast of at least 2 to 1.
TEST(PagePictures, EveryHoleStandsOutFromTheCard) {
    const int band = 4;
    double lowest = 1e9;
    std::string where;
    for (int page = 1; page <= pageCount; ++page) {
        const int first = PageFirstPiece(page), count = PagePieceCount(page);
        const std::vector<Shape>& shapes = PageShapes()[page - 1];
        // The fresh page: the card (the first hole image) with the other holes on it.
        const int cardX = piecePlaces[first].holeX, cardY = piecePlaces[first].holeY;
        const int w = cardRight - cardX, h = cardBottom - cardY;
        std::vector<uint32_t> card(size_t(w) * h, 0xFF00FF);
        std::vector<char> shaped(size_t(w) * h, 0);
        for (int j = 0; j < count; ++j) {
            const B2Image hole = ReadPieceImage(PieceSetHole * 232 + first + j);
            ASSERT_EQ("", hole.problem);
            const PiecePlace& p = piecePlaces[first + j];
            for (int y = 0; y < hole.height; ++y)
                for (int x = 0; x < hole.width; ++x) {
                    const int cx = p.holeX - cardX + x, cy = p.holeY - cardY + y;
                    if (hole.Opaque(x, y) && cx >= 0 && cy >= 0 && cx < w && cy < h) card[size_t(cy) * w + cx] = hole.At(x, y);
                }
            const Shape& s = shapes[j];
            ASSERT_TRUE(s.x >= cardX && s.y >= cardY && s.x + s.w <= cardRight && s.y + s.h <= cardBottom)
                << "page " << page << " piece " << j << " lies off its card";
            for (int y = 0; y < s.h; ++y)
                for (int x = 0; x < s.w; ++x)
                    if (s.At(x, y)) shaped[size_t(s.y - cardY + y) * w + s.x - cardX + x] = 1;
        }
        for (int j = 0; j < count; ++j) {
            const Shape& s = shapes[j];
            // The shape grown by the band (a square reach, row pass then column pass).
            const int gw = s.w + 2 * band, gh = s.h + 2 * band;
            std::vector<char> rowGrown(size_t(gw) * gh, 0), grown(size_t(gw) * gh, 0);
            for (int y = 0; y < gh; ++y)
                for (int x = 0; x < gw; ++x)
                    for (int d = -band; d <= band && !rowGrown[size_t(y) * gw + x]; ++d)
                        if (s.At(x - band + d, y - band)) rowGrown[size_t(y) * gw + x] = 1;
            for (int y = 0; y < gh; ++y)
                for (int x = 0; x < gw; ++x)
                    for (int d = -band; d <= band && !grown[size_t(y) * gw + x]; ++d)
                        if (y + d >= 0 && y + d < gh && rowGrown[size_t(y + d) * gw + x]) grown[size_t(y) * gw + x] = 1;
            double holeSum = 0, ringSum = 0;
            int holeCount = 0, ringCount = 0;
            for (int y = 0; y < gh; ++y)
                for (int x = 0; x < gw; ++x) {
                    const int cx = s.x - cardX + x - band, cy = s.y - cardY + y - band;
                    if (cx < 0 || cy < 0 || cx >= w || cy >= h) continue;
                    const uint32_t c = card[size_t(cy) * w + cx];
                    if (s.At(x - band, y - band)) {
                        holeSum += Luminance(c), ++holeCount;
                    } else if (grown[size_t(y) * gw + x] && !shaped[size_t(cy) * w + cx]) {
                        ringSum += Luminance(c), ++ringCount;
                    }
                }
            SCOPED_TRACE(testing::Message() << "page " << page << " piece " << j);
            ASSERT_GT(holeCount, 0);
            ASSERT_GT(ringCount, 0);
            const double contrast = Contrast(holeSum / holeCount, ringSum / ringCount);
            EXPECT_GE(contrast, 2.0);
            if (contrast < lowest) {
                lowest = contrast;
                where = "page " + std::to_string(page) + " piece " + std::to_string(j);
            }
        }
    }
    Report("lowest hole contrast", lowest, where);
}
