// Variety across the book, measured on the generated files: a kind met on many pages is
// not the same drawing every time, no drawing is met too often or on two pages in a
// row, and the cards are not all the same sky over the same grass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/PageTable.h"
#include "game/PieceGeometry.h"
#include "support/PieceImages.h"

namespace {

// One page of drawings.txt: "page 4 night/night: moon/0 star/1 ...".
struct PageCast {
    std::string backdrop;
    std::vector<std::pair<std::string, int>> drawings;  // kind, which of its drawings
};

std::vector<PageCast> ReadDrawingList() {
    std::vector<PageCast> pages;
    std::ifstream in(ContentPath("drawings.txt"));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string tag, backdrop;
        int number = 0;
        words >> tag >> number >> backdrop;
        EXPECT_EQ(int(pages.size()) + 1, number) << line;
        PageCast page;
        page.backdrop = backdrop.substr(0, backdrop.size() - 1);  // less its colon
        for (std::string word; words >> word;) {
            const size_t slash = word.find('/');
            page.drawings.push_back({word.substr(0, slash), std::atoi(word.c_str() + slash + 1)});
        }
        pages.push_back(page);
    }
    return pages;
}

// Everything wrong with how often each drawing is shown: a kind on more than three pages
// with fewer than three drawings, a drawing on more than four pages, a drawing on two
// pages in a row.
std::vector<std::string> DrawingFaults(const std::vector<PageCast>& pages) {
    std::map<std::string, std::set<int>> kindPages;
    std::map<std::string, std::set<int>> kindShapes;
    std::map<std::pair<std::string, int>, std::vector<int>> drawingPages;
    for (size_t p = 0; p < pages.size(); ++p)
        for (const auto& d : pages[p].drawings) {
            kindPages[d.first].insert(int(p) + 1);
            kindShapes[d.first].insert(d.second);
            drawingPages[d].push_back(int(p) + 1);
        }
    std::vector<std::string> faults;
    for (const auto& k : kindPages)
        if (k.second.size() > 3 && kindShapes[k.first].size() < 3)
            faults.push_back(k.first + " on " + std::to_string(k.second.size()) + " pages in " +
                             std::to_string(kindShapes[k.first].size()) + " drawings");
    for (const auto& d : drawingPages) {
        const std::string name = d.first.first + "/" + std::to_string(d.first.second);
        if (d.second.size() > 4) faults.push_back(name + " on " + std::to_string(d.second.size()) + " pages");
        for (size_t i = 1; i < d.second.size(); ++i)
            if (d.second[i] == d.second[i - 1] + 1)
                faults.push_back(name + " on pages " + std::to_string(d.second[i - 1]) + " and " +
                                 std::to_string(d.second[i]));
    }
    return faults;
}

// Everything wrong with the backdrops as named: fewer than eight, or one on more than
// five pages.
std::vector<std::string> BackdropFaults(const std::vector<std::string>& backdrops) {
    std::map<std::string, int> uses;
    for (const std::string& b : backdrops) ++uses[b];
    std::vector<std::string> faults;
    if (uses.size() < 8) faults.push_back(std::to_string(uses.size()) + " backdrops");
    for (const auto& u : uses)
        if (u.second > 5) faults.push_back(u.first + " on " + std::to_string(u.second) + " pages");
    return faults;
}

// How a card looks at a glance: the mean colour along its top and along its bottom
// (the sky and the ground, the wall and the floor).
struct Look {
    double top[3], bottom[3];
};

double Distance(const double* a, const double* b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Two cards look the same when both their tops and their bottoms are within this
// distance in RGB (0-255 a channel): the blue of one day sky and the next.
const double sameLook = 36;

bool SameLook(const Look& a, const Look& b) {
    return Distance(a.top, b.top) < sameLook && Distance(a.bottom, b.bottom) < sameLook;
}

// The same rules as for the named backdrops, on the cards' pixels: at least eight
// looks (each card joins the first look it matches), and no card looking like more
// than four others.
std::vector<std::string> LookFaults(const std::vector<Look>& looks) {
    std::vector<std::string> faults;
    std::vector<int> firsts;
    for (size_t i = 0; i < looks.size(); ++i) {
        int alike = 0;
        for (size_t j = 0; j < looks.size(); ++j) alike += SameLook(looks[i], looks[j]);
        if (alike > 5) faults.push_back("page " + std::to_string(i + 1) + " looks like " + std::to_string(alike - 1) + " others");
        bool joined = false;
        for (int f : firsts) joined = joined || SameLook(looks[f], looks[i]);
        if (!joined) firsts.push_back(int(i));
    }
    if (firsts.size() < 8) faults.push_back(std::to_string(firsts.size()) + " looks");
    return faults;
}

// A card's look from its picture as first seen (the first piece's hole image is the
// card), leaving out every hole: bands of an eighth of the card's inner height.
Look CardLook(int page) {
    const int first = PageFirstPiece(page);
    const B2Image card = ReadPieceImage(PieceSetHole * 232 + first);
    EXPECT_EQ("", card.problem);
    const B2Image lifted = ReadPieceImage(PieceSetLifted * 232 + first);
    const PiecePlace& p = piecePlaces[first];
    auto inFirstHole = [&](int x, int y) {
        const int lx = x - holeOutlineX, ly = y - holeOutlineY;
        return lx >= 0 && ly >= 0 && lx < p.width && ly < p.height && InLiftedShape(lifted, lx, ly);
    };
    // The card's border and shadow: 6 pixels each; the picture lies inside.
    const int x0 = 6, y0 = 6, x1 = card.width - 12, y1 = card.height - 12, band = (y1 - y0) / 8;
    Look look{};
    for (int part = 0; part < 2; ++part) {
        double sum[3] = {0, 0, 0};
        int n = 0;
        const int from = part ? y1 - band : y0, to = part ? y1 : y0 + band;
        for (int y = from; y < to; ++y)
            for (int x = x0; x < x1; ++x) {
                if (!card.Opaque(x, y) || inFirstHole(x, y)) continue;
                const uint32_t c = card.At(x, y);
                sum[0] += (c >> 16) & 0xFF, sum[1] += (c >> 8) & 0xFF, sum[2] += c & 0xFF;
                ++n;
            }
        EXPECT_GT(n, 0) << "page " << page;
        for (int k = 0; k < 3; ++k) (part ? look.bottom : look.top)[k] = n ? sum[k] / n : 0;
    }
    return look;
}

std::string Joined(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& f : faults) all += f + "; ";
    return all;
}

// An outline as a 40 x 40 grid over its w x h bounding box: one drawing stretched to
// other boxes still matches itself, other shapes do not.
template <typename Inside>
std::vector<char> Outline(int w, int h, Inside inside) {
    std::vector<char> grid(40 * 40, 0);
    for (int gy = 0; gy < 40; ++gy)
        for (int gx = 0; gx < 40; ++gx) grid[gy * 40 + gx] = inside((gx * 2 + 1) * w / 80, (gy * 2 + 1) * h / 80);
    return grid;
}

std::vector<char> PieceOutline(int piece) {
    const B2Image lifted = ReadPieceImage(PieceSetLifted * 232 + piece);
    const PiecePlace& p = piecePlaces[piece];
    return Outline(p.width, p.height, [&](int x, int y) { return InLiftedShape(lifted, x, y); });
}

// Different drawings of one kind overlap less than this, outline to outline.
const double otherDrawing = 0.92;

double GridOverlap(const std::vector<char>& a, const std::vector<char>& b) {
    int both = 0, either = 0;
    for (size_t i = 0; i < a.size(); ++i) both += a[i] && b[i], either += a[i] || b[i];
    return either ? double(both) / either : 1;
}

}  // namespace

// drawings.txt shows the kinds casts.txt shows, page by page, in piece order.
TEST(PageVariety, DrawingListMatchesTheCasts) {
    const std::vector<PageCast> pages = ReadDrawingList();
    ASSERT_EQ(pageCount, int(pages.size()));
    std::ifstream casts(ContentPath("casts.txt"));
    std::string line;
    for (int page = 1; page <= pageCount && std::getline(casts, line); ++page) {
        std::istringstream words(line);
        std::string tag, number, scene;
        words >> tag >> number >> scene;
        const PageCast& cast = pages[page - 1];
        EXPECT_EQ(scene.substr(0, scene.size() - 1), cast.backdrop.substr(0, cast.backdrop.find('/'))) << line;
        std::vector<std::string> kinds;
        for (std::string kind; words >> kind;) kinds.push_back(kind);
        ASSERT_EQ(kinds.size(), cast.drawings.size()) << line;
        for (size_t j = 0; j < kinds.size(); ++j) EXPECT_EQ(kinds[j], cast.drawings[j].first) << line;
    }
}

TEST(PageVariety, CommonKindsHaveSeveralDrawingsShownInTurn) {
    const std::vector<std::string> faults = DrawingFaults(ReadDrawingList());
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST(PageVariety, DrawingMeasureCatchesBadCases) {
    auto pagesOf = [](std::vector<std::vector<std::pair<std::string, int>>> drawings) {
        std::vector<PageCast> pages;
        for (auto& d : drawings) pages.push_back({"meadow/day", d});
        return pages;
    };
    const std::pair<std::string, int> sun0{"sun", 0}, sun1{"sun", 1}, sun2{"sun", 2}, cat0{"cat", 0};
    struct Case {
        const char* what;
        std::vector<PageCast> pages;
        size_t faults;
    } cases[] = {
        {"three drawings in turn", pagesOf({{sun0}, {sun1}, {sun2}, {sun0}, {sun1}, {sun2}}), 0},
        {"a kind on three pages may keep one drawing", pagesOf({{cat0}, {}, {cat0}, {}, {cat0}}), 0},
        {"four pages, two drawings", pagesOf({{sun0}, {sun1}, {sun0}, {sun1}}), 1},
        {"a drawing on two pages in a row", pagesOf({{sun0}, {sun0}, {sun1}, {sun2}}), 1},
        {"a drawing on five pages",
         pagesOf({{sun0}, {sun1}, {sun0}, {sun2}, {sun0}, {sun1}, {sun0}, {sun2}, {sun0}}), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.faults, DrawingFaults(c.pages).size()) << c.what;
}

TEST(PageVariety, ManyBackdropsNoneOnMoreThanFivePages) {
    std::vector<std::string> backdrops;
    for (const PageCast& p : ReadDrawingList()) backdrops.push_back(p.backdrop);
    const std::vector<std::string> faults = BackdropFaults(backdrops);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST(PageVariety, BackdropMeasureCatchesBadCases) {
    const std::vector<std::string> eight = {"a", "b", "c", "d", "e", "f", "g", "h"};
    std::vector<std::string> sixTimes = eight;
    for (int i = 0; i < 5; ++i) sixTimes.push_back("a");
    std::vector<std::string> seven(eight.begin(), eight.end() - 1);
    for (int i = 0; i < 4; ++i) seven.push_back("b");
    EXPECT_TRUE(BackdropFaults(eight).empty());
    EXPECT_EQ(1u, BackdropFaults(sixTimes).size());
    EXPECT_EQ(1u, BackdropFaults(seven).size());
}

// The cards' own pixels: a named backdrop that only changed its name would not pass.
TEST(PageVariety, CardsDoNotAllLookAlike) {
    std::vector<Look> looks;
    for (int page = 1; page <= pageCount; ++page) looks.push_back(CardLook(page));
    const std::vector<std::string> faults = LookFaults(looks);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
    int worst = 0, where = 0;
    for (size_t i = 0; i < looks.size(); ++i) {
        int alike = 0;
        for (const Look& other : looks) alike += SameLook(looks[i], other);
        if (alike > worst) worst = alike, where = int(i) + 1;
    }
    std::printf("[ figure   ] most cards of one look: %d (page %d)\n", worst, where);
}

TEST(PageVariety, LookMeasureCatchesBadCases) {
    auto look = [](double r, double g, double b, double r2, double g2, double b2) {
        return Look{{r, g, b}, {r2, g2, b2}};
    };
    std::vector<Look> eight;
    for (int i = 0; i < 8; ++i) eight.push_back(look(i % 4 * 80, 100, 200, 50, 200 - i / 4 * 80, 50));
    EXPECT_TRUE(LookFaults(eight).empty());
    // Six blue skies over green grass, a little apart, among the rest: each of them is
    // alike five others.
    std::vector<Look> sameSky = eight;
    for (int i = 0; i < 5; ++i) sameSky.push_back(look(3 * i, 100 + 2 * i, 200, 50 + i, 200, 50));
    EXPECT_EQ(6u, LookFaults(sameSky).size());
    // The same sky over other grounds is another look.
    std::vector<Look> grounds = eight;
    for (int i = 0; i < 5; ++i) grounds.push_back(look(0, 100, 200, 50 + 40 * i, 100, 200 - 40 * i));
    EXPECT_TRUE(LookFaults(grounds).empty());
    // Only seven looks.
    std::vector<Look> seven(eight.begin(), eight.end() - 1);
    EXPECT_EQ(1u, LookFaults(seven).size());
}

// Drawings of one kind are told apart by their outlines, not by colour alone: every two
// pieces of a kind in different drawings overlap less, outline to outline, than any two
// pieces in the same drawing do.
TEST(PageVariety, DrawingsOfAKindDifferInShape) {
    const std::vector<PageCast> pages = ReadDrawingList();
    std::map<std::string, std::vector<std::pair<int, int>>> pieces;  // kind -> (drawing, piece)
    for (int page = 1; page <= int(pages.size()); ++page)
        for (size_t j = 0; j < pages[page - 1].drawings.size(); ++j)
            pieces[pages[page - 1].drawings[j].first].push_back(
                {pages[page - 1].drawings[j].second, PageFirstPiece(page) + int(j)});
    double sameLowest = 1, otherHighest = 0;
    std::string sameWhere, otherWhere;
    for (const auto& k : pieces) {
        std::vector<std::vector<char>> outlines;
        for (const auto& p : k.second) outlines.push_back(PieceOutline(p.second));
        for (size_t a = 0; a < outlines.size(); ++a)
            for (size_t b = a + 1; b < outlines.size(); ++b) {
                const double overlap = GridOverlap(outlines[a], outlines[b]);
                const std::string where = k.first + " pieces " + std::to_string(k.second[a].second) + ", " +
                                          std::to_string(k.second[b].second);
                if (k.second[a].first == k.second[b].first && overlap < sameLowest) sameLowest = overlap, sameWhere = where;
                if (k.second[a].first != k.second[b].first && overlap > otherHighest)
                    otherHighest = overlap, otherWhere = where;
            }
    }
    std::printf("[ figure   ] same drawing, lowest outline overlap: %.3f (%s)\n", sameLowest, sameWhere.c_str());
    std::printf("[ figure   ] other drawings, highest outline overlap: %.3f (%s)\n", otherHighest,
                otherWhere.c_str());
    EXPECT_LT(otherHighest, otherDrawing) << otherWhere;
    EXPECT_LT(otherHighest, sameLowest) << otherWhere << " against " << sameWhere;
}

// The measure itself: a disc drawn in two boxes of other sizes matches itself, and a
// disc against a star, or a wide sun against one with long thin rays, does not.
TEST(PageVariety, OutlineMeasureOnKnownShapes) {
    auto disc = [](double cx, double cy, double r) {
        return [=](int x, int y) { return std::hypot(x - cx, y - cy) <= r; };
    };
    auto star = [](int w, int h, int points, double inner) {
        return [=](int x, int y) {
            const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
            const double a = std::atan2(dy, dx), r = std::hypot(dx, dy);
            const double edge = inner + (1 - inner) * std::fabs(std::cos(points * a / 2));
            return r <= edge;
        };
    };
    const auto big = Outline(120, 120, disc(60, 60, 60)), small = Outline(70, 70, disc(35, 35, 35));
    EXPECT_GT(GridOverlap(big, small), 0.95);
    EXPECT_LT(GridOverlap(big, Outline(100, 100, star(100, 100, 5, 0.5))), otherDrawing);
    EXPECT_LT(GridOverlap(Outline(100, 100, star(100, 100, 8, 0.75)), Outline(100, 100, star(100, 100, 16, 0.35))),
              otherDrawing);
}
