// How big things are on a page, measured on the generated content: a bigger thing in
// life is drawn bigger than a smaller one, and every page's card is the same card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/PageTable.h"
#include "game/PieceGeometry.h"
#include "support/PieceImages.h"

namespace {

struct KindSize {
    int rank = 0;
    bool distant = false;
};

// The generator's table of how big each kind is in life ("house 20 near").
std::map<std::string, KindSize> ReadKindSizes() {
    std::map<std::string, KindSize> sizes;
    std::ifstream in(ContentPath("kind-sizes.txt"));
    std::string kind, where;
    int rank = 0;
    while (in >> kind >> rank >> where) sizes[kind] = {rank, where == "far"};
    return sizes;
}

// Every page's kinds in piece order, from the generator's cast list.
std::vector<std::vector<std::string>> ReadCasts() {
    std::vector<std::vector<std::string>> pages;
    std::ifstream in(ContentPath("casts.txt"));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string tag, number, scene;
        words >> tag >> number >> scene;
        std::vector<std::string> kinds;
        for (std::string kind; words >> kind;) kinds.push_back(kind);
        pages.push_back(kinds);
    }
    return pages;
}

// How much bigger in area a thing must be than one some ranks below it: 2% a rank, at
// most 15%, so a bee is never drawn the size of a frog.
double NeededRatio(int ranksApart) { return std::min(1 + 0.02 * ranksApart, 1.15); }

struct Thing {
    std::string kind;
    int area;
};

// The first pair of a page's things drawn against their sizes in life ("" when none):
// a near thing of higher rank not bigger enough than a near thing of lower rank.
std::string WorstRankBreak(const std::vector<Thing>& things, const std::map<std::string, KindSize>& sizes,
                           double* worstShare) {
    std::string found;
    *worstShare = 1e9;
    for (const Thing& big : things)
        for (const Thing& small : things) {
            const KindSize& b = sizes.at(big.kind);
            const KindSize& s = sizes.at(small.kind);
            if (b.distant || s.distant || b.rank <= s.rank) continue;
            const double share = double(big.area) / (NeededRatio(b.rank - s.rank) * small.area);
            if (share < *worstShare) {
                *worstShare = share;
                if (share < 1 - 1e-9) found = big.kind + " drawn " + std::to_string(big.area) + " against the " + small.kind + "'s " +
                                       std::to_string(small.area);
            }
        }
    return found;
}

struct Box {
    int left, top, right, bottom;
    bool SameSize(const Box& o) const { return right - left == o.right - o.left && bottom - top == o.bottom - o.top; }
    bool SamePlace(const Box& o) const { return left == o.left && top == o.top; }
};

// Where the card lies in an image drawn over the board at (x, y): the box of the pixels
// that are not the table (the card, its frame and its shadow).
Box CardBounds(const B2Image& image, int x, int y, const B2Image& board) {
    Box b = {1 << 30, 1 << 30, -1, -1};
    for (int iy = 0; iy < image.height; ++iy)
        for (int ix = 0; ix < image.width; ++ix) {
            if (!image.Opaque(ix, iy)) continue;
            const uint32_t c = image.At(ix, iy), t = board.At(x + ix, y + iy);
            int diff = 0;
            for (int shift = 0; shift <= 16; shift += 8) diff += std::abs(int((c >> shift) & 0xFF) - int((t >> shift) & 0xFF));
            if (diff <= 24) continue;
            b.left = std::min(b.left, x + ix), b.top = std::min(b.top, y + iy);
            b.right = std::max(b.right, x + ix + 1), b.bottom = std::max(b.bottom, y + iy + 1);
        }
    return b;
}

// Whether the cards are one card: all of one size, and all in one place except on the
// pages whose fixed pieces force theirs. Returns what breaks it ("" when nothing).
std::string OneCardBreak(const std::vector<Box>& cards, const std::vector<int>& forcedPages) {
    auto forced = [&](int page) { return std::find(forcedPages.begin(), forcedPages.end(), page) != forcedPages.end(); };
    int placePage = 0;
    for (int page = 1; page <= int(cards.size()); ++page)
        if (!forced(page)) {
            placePage = page;
            break;
        }
    for (int page = 1; page <= int(cards.size()); ++page) {
        const Box& c = cards[page - 1];
        if (!c.SameSize(cards[0])) return "page " + std::to_string(page) + " has another size";
        if (placePage && !forced(page) && !c.SamePlace(cards[placePage - 1]))
            return "page " + std::to_string(page) + " lies elsewhere";
    }
    return "";
}

}  // namespace

// The measure itself: the bad pairs are found, far things and kinds of one rank
// are left alone, and a visibly bigger thing of higher rank passes.
TEST(PageSizes, RankMeasureOnKnownPages) {
    const std::map<std::string, KindSize> sizes = {
        {"house", {20, false}}, {"tree", {19, false}}, {"cow", {16, false}}, {"hen", {11, false}},
        {"bird", {8, false}},   {"frog", {5, false}},  {"bee", {2, false}},  {"plane", {22, true}},
    };
    struct Case {
        const char* what;
        std::vector<Thing> things;
        bool breaks;
    };
    const Case cases[] = {
        {"the bird twice the cow", {{"bird", 20000}, {"cow", 10000}}, true},
        {"the bee the size of the frog", {{"bee", 9000}, {"frog", 9000}}, true},
        {"the house a little bigger than the tree, not enough", {{"house", 10100}, {"tree", 10000}}, true},
        {"the house enough bigger than the tree", {{"house", 10200}, {"tree", 10000}}, false},
        {"the cow a seventh bigger than the hen", {{"cow", 11500}, {"hen", 10000}}, false},
        {"a far plane smaller than the hen", {{"plane", 7000}, {"hen", 10000}}, false},
        {"two things of one rank", {{"hen", 7000}, {"hen", 12000}}, false},
    };
    for (const Case& k : cases) {
        double share = 0;
        EXPECT_EQ(k.breaks, !WorstRankBreak(k.things, sizes, &share).empty()) << k.what;
    }
}

// On every page a thing that is bigger in life is drawn bigger (its outline's area, from
// the page table) than a smaller one, except the things the scenes put far away.
TEST(PageSizes, BiggerThingsAreDrawnBigger) {
    const std::map<std::string, KindSize> sizes = ReadKindSizes();
    const std::vector<std::vector<std::string>> casts = ReadCasts();
    ASSERT_EQ(size_t(pageCount), casts.size());
    double worst = 1e9;
    int worstPage = 0;
    for (int page = 1; page <= pageCount; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        const std::vector<std::string>& kinds = casts[page - 1];
        ASSERT_EQ(size_t(PagePieceCount(page)), kinds.size());
        std::vector<Thing> things;
        for (size_t j = 0; j < kinds.size(); ++j) {
            ASSERT_TRUE(sizes.count(kinds[j])) << "no size rank for a " << kinds[j];
            const PiecePlace& p = piecePlaces[PageFirstPiece(page) + j];
            things.push_back({kinds[j], p.width * p.height});
        }
        double share = 0;
        EXPECT_EQ("", WorstRankBreak(things, sizes, &share));
        if (share < worst) worst = share, worstPage = page;
    }
    std::printf("[ figure   ] tightest size order: %.3f of what is asked (page %d)\n", worst, worstPage);
}

// The card measure on small images over a plain table.
TEST(PageSizes, CardMeasureOnKnownCards) {
    B2Image board;
    board.width = 40, board.height = 30;
    board.pixels.assign(size_t(40) * 30, 0xD9A566);
    auto card = [&](int w, int h) {
        B2Image image = board;
        image.width = w + 4, image.height = h + 4;
        image.pixels.assign(size_t(image.width) * image.height, 0xD9A566);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.pixels[size_t(y) * image.width + x] = 0xFFF8E8;
        return image;
    };
    const Box a = CardBounds(card(20, 16), 5, 6, board);
    EXPECT_EQ(5, a.left);
    EXPECT_EQ(6, a.top);
    EXPECT_EQ(25, a.right);
    EXPECT_EQ(22, a.bottom);
    const Box b = CardBounds(card(20, 16), 7, 6, board), c = CardBounds(card(18, 16), 5, 6, board);
    EXPECT_EQ("", OneCardBreak({a, a, a}, {}));
    EXPECT_EQ("page 3 has another size", OneCardBreak({a, a, c}, {2}));
    EXPECT_EQ("page 3 lies elsewhere", OneCardBreak({a, b, b}, {2}));
    EXPECT_EQ("", OneCardBreak({a, b, a}, {2}));
}

// Turning the pages, the card stays the same: one size on every page, and one place on
// every page but page 2, whose fixed first hole (where its card starts) lies elsewhere.
TEST(PageSizes, EveryPageHasTheSameCard) {
    const B2Image board = ReadB2(ContentPath("dist/Data2/m0011.dat"));
    ASSERT_EQ("", board.problem);
    std::vector<Box> cards;
    for (int page = 1; page <= pageCount; ++page) {
        const int first = PageFirstPiece(page);
        const B2Image image = ReadPieceImage(PieceSetHole * 232 + first);
        ASSERT_EQ("", image.problem);
        const PiecePlace& p = piecePlaces[first];
        cards.push_back(CardBounds(image, p.holeX, p.holeY, board));
    }
    EXPECT_EQ("", OneCardBreak(cards, {2}));
    // Page 2's first hole is fixed at (333, 56); every other page's card lies at (304, 68).
    EXPECT_EQ(333, piecePlaces[PageFirstPiece(2)].holeX);
    EXPECT_EQ(56, piecePlaces[PageFirstPiece(2)].holeY);
    EXPECT_EQ(cardLeft, cards[0].left);
    EXPECT_EQ(cardTop, cards[0].top);
    std::printf("[ figure   ] card: %d x %d\n", cards[0].right - cards[0].left, cards[0].bottom - cards[0].top);
}
