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


// A page's card as the child first sees it, in card coordinates: its pixels, and which
// of them are the picture's own (inside the frame and clear of every piece's shape).
struct CardPixels {
    int w = 0, h = 0;
    std::vector<uint32_t> rgb;
    std::vector<char> own;
};

// A hole against the picture round it: the hole's mean luminance and that of the
// picture's own pixels within `band` pixels (a square reach) of the hole's shape.
struct HoleMeasure {
    double hole = 0, band = 0;
    int bandPixels = 0;
    double Contrast() const { return ::Contrast(hole, band); }
    bool Dark() const { return hole < band; }
};

// s lies at (sx, sy) on the card.
HoleMeasure MeasureHole(const CardPixels& card, const Shape& s, int sx, int sy, int band) {
    HoleMeasure m;
    double holeSum = 0, bandSum = 0;
    int holeCount = 0;
    for (int y = -band; y < s.h + band; ++y)
        for (int x = -band; x < s.w + band; ++x) {
            const int cx = sx + x, cy = sy + y;
            if (cx < 0 || cy < 0 || cx >= card.w || cy >= card.h) continue;
            const uint32_t c = card.rgb[size_t(cy) * card.w + cx];
            if (s.At(x, y)) {
                holeSum += Luminance(c), ++holeCount;
                continue;
            }
            if (!card.own[size_t(cy) * card.w + cx]) continue;
            bool reached = false;
            for (int dy = -band; dy <= band && !reached; ++dy)
                for (int dx = -band; dx <= band && !reached; ++dx) reached = s.At(x + dx, y + dy);
            if (reached) bandSum += Luminance(c), ++m.bandPixels;
        }
    m.hole = holeCount ? holeSum / holeCount : 0;
    m.band = m.bandPixels ? bandSum / m.bandPixels : 0;
    return m;
}

// What a page's holes amount to: the weakest contrast, and whether all are of one tone.
struct PageHoles {
    double lowest = 1e9;
    size_t weakest = 0;
    bool oneTone = true;
};

PageHoles JudgeHoles(const std::vector<HoleMeasure>& holes) {
    PageHoles page;
    for (size_t j = 0; j < holes.size(); ++j) {
        if (holes[j].Contrast() < page.lowest) page.lowest = holes[j].Contrast(), page.weakest = j;
        if (holes[j].Dark() != holes[0].Dark()) page.oneTone = false;
    }
    return page;
}

const int holeBand = 4;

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

// The hole measure on small cards: a frame round a dark picture, and holes in it.
TEST(PagePictures, HoleMeasureSeesOnlyThePicture) {
    const uint32_t frame = 0xFFF8E8, darkHill = 0x21472C, sky = 0xBFE4FF, darkHole = 0x46321F, lightHole = 0xF0ECFF;
    // A 40 x 30 card: a frame 4 pixels wide round a picture, upper half `top`, lower `bottom`.
    auto card = [&](uint32_t top, uint32_t bottom) {
        CardPixels c;
        c.w = 40, c.h = 30;
        c.rgb.assign(size_t(c.w) * c.h, 0);
        c.own.assign(size_t(c.w) * c.h, 0);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const bool picture = x >= 4 && y >= 4 && x < c.w - 4 && y < c.h - 4;
                c.rgb[size_t(y) * c.w + x] = picture ? (y < c.h / 2 ? top : bottom) : frame;
                c.own[size_t(y) * c.w + x] = picture;
            }
        return c;
    };
    // A 6 x 6 square hole at (x, y), painted into the card and left out of its own pixels.
    auto hole = [](CardPixels& c, int x, int y, uint32_t tone) {
        Shape s;
        s.w = s.h = 6;
        s.in.assign(36, 1);
        s.area = 36;
        for (int dy = 0; dy < 6; ++dy)
            for (int dx = 0; dx < 6; ++dx) {
                c.rgb[size_t(y + dy) * c.w + x + dx] = tone;
                c.own[size_t(y + dy) * c.w + x + dx] = 0;
            }
        return s;
    };
    struct Case {
        const char* what;
        uint32_t top, bottom;
        int x1, y1;
        uint32_t tone1;
        int x2, y2;
        uint32_t tone2;
        bool strong, oneTone;
    };
    const Case cases[] = {
        // Next to the light frame a dark hole on a dark hill vanishes: the frame must not count.
        {"dark hole by the frame on a dark hill", darkHill, darkHill, 5, 18, darkHole, 20, 18, darkHole, false, true},
        {"light holes on a dark hill", darkHill, darkHill, 5, 18, lightHole, 20, 18, lightHole, true, true},
        {"a dark hole in the sky, a light one on the hill", sky, darkHill, 10, 5, darkHole, 20, 18, lightHole, true,
         false},
        {"dark holes in the sky", sky, sky, 10, 5, darkHole, 24, 6, darkHole, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CardPixels c = card(k.top, k.bottom);
        const Shape a = hole(c, k.x1, k.y1, k.tone1), b = hole(c, k.x2, k.y2, k.tone2);
        const std::vector<HoleMeasure> holes = {MeasureHole(c, a, k.x1, k.y1, holeBand),
                                                MeasureHole(c, b, k.x2, k.y2, holeBand)};
        EXPECT_GT(holes[0].bandPixels, 0);
        const PageHoles page = JudgeHoles(holes);
        EXPECT_EQ(k.strong, page.lowest >= 2.5) << page.lowest;
        EXPECT_EQ(k.oneTone, page.oneTone);
    }
    // The same dark hole by the frame, measured with the frame counted as picture, would pass.
    CardPixels c = card(darkHill, darkHill);
    const Shape a = hole(c, 5, 18, darkHole);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            if (!(x >= 5 && x < 11 && y >= 18 && y < 24)) c.own[size_t(y) * c.w + x] = 1;
    EXPECT_GE(MeasureHole(c, a, 5, 18, holeBand).Contrast(), 2.5);
}

// Each hole, as the page is first seen, against the picture's own pixels in a band of 4
// pixels round its outline (never the card's frame, the table or another hole): a
// luminance contrast of at least 2.5 to 1, and all the holes of a page dark or all light.
TEST(PagePictures, EveryHoleStandsOutFromThePicture) {
    double lowest = 1e9;
    std::string where;
    for (int page = 1; page <= pageCount; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        const int first = PageFirstPiece(page), count = PagePieceCount(page);
        const std::vector<Shape>& shapes = PageShapes()[page - 1];
        // The fresh page: the card (the first hole image) with the other holes on it.
        const int cardX = piecePlaces[first].holeX, cardY = piecePlaces[first].holeY;
        CardPixels card;
        card.w = cardWidth, card.h = cardHeight;
        card.rgb.assign(size_t(card.w) * card.h, 0xFF00FF);
        card.own.assign(size_t(card.w) * card.h, 0);
        for (int y = 0; y < card.h; ++y)
            for (int x = 0; x < card.w; ++x) card.own[size_t(y) * card.w + x] = InCardPicture(cardX + x, cardY + y, cardX, cardY);
        for (int j = 0; j < count; ++j) {
            const B2Image hole = ReadPieceImage(PieceSetHole * 232 + first + j);
            ASSERT_EQ("", hole.problem);
            const PiecePlace& p = piecePlaces[first + j];
            for (int y = 0; y < hole.height; ++y)
                for (int x = 0; x < hole.width; ++x) {
                    const int cx = p.holeX - cardX + x, cy = p.holeY - cardY + y;
                    if (hole.Opaque(x, y) && cx >= 0 && cy >= 0 && cx < card.w && cy < card.h)
                        card.rgb[size_t(cy) * card.w + cx] = hole.At(x, y);
                }
            const Shape& s = shapes[j];
            ASSERT_TRUE(s.x >= cardX && s.y >= cardY && s.x + s.w <= cardX + card.w && s.y + s.h <= cardY + card.h)
                << "piece " << j << " lies off its card";
            for (int y = 0; y < s.h; ++y)
                for (int x = 0; x < s.w; ++x)
                    if (s.At(x, y)) card.own[size_t(s.y - cardY + y) * card.w + s.x - cardX + x] = 0;
        }
        std::vector<HoleMeasure> holes;
        for (int j = 0; j < count; ++j) {
            const Shape& s = shapes[j];
            holes.push_back(MeasureHole(card, s, s.x - cardX, s.y - cardY, holeBand));
            ASSERT_GT(holes.back().bandPixels, 0) << "piece " << j;
            EXPECT_GE(holes.back().Contrast(), 2.5) << "piece " << j;
        }
        const PageHoles judged = JudgeHoles(holes);
        EXPECT_TRUE(judged.oneTone);
        if (judged.lowest < lowest) {
            lowest = judged.lowest;
            where = "page " + std::to_string(page) + " piece " + std::to_string(judged.weakest);
        }
    }
    Report("lowest hole contrast", lowest, where);
}
