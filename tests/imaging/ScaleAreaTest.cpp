#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/ScreenScale.h"
#include "imaging/ScaleArea.h"

// The scaling copy: each client pixel of the area takes the game pixel its scale names,
// nothing outside the area or the picture is written, and areas copied one by one give
// what one copy of the whole picture gives.

namespace {

const uint32_t kUntouched = 0xDEADBEEF;

struct Pictures {
    Pictures(int gw, int gh, int cw, int ch)
        : scale(gw, gh, cw, ch), game(size_t(gw) * gh), client(size_t(cw) * ch, kUntouched) {
        for (size_t i = 0; i < game.size(); ++i) game[i] = uint32_t(0x10000 + i);
    }
    void Copy(const RECT& area) {
        ScaleArea(scale, PixelRows{game.data(), scale.GameWidth()},
                  PixelRows{client.data(), scale.ClientWidth()}, area);
    }
    uint32_t At(int x, int y) const { return client[size_t(y) * scale.ClientWidth() + x]; }
    uint32_t Game(int x, int y) const { return game[size_t(y) * scale.GameWidth() + x]; }
    ScreenScale scale;
    std::vector<uint32_t> game, client;
};

TEST(ScaleArea, TwiceAsLargeEveryGamePixelFillsTwoByTwoAndTheBarsStay) {
    Pictures p(4, 3, 10, 6);  // the picture at 1..9 x 0..6
    p.Copy(RECT{0, 0, 10, 6});
    for (int y = 0; y < 6; ++y) {
        EXPECT_EQ(kUntouched, p.At(0, y));
        EXPECT_EQ(kUntouched, p.At(9, y));
        for (int x = 1; x < 9; ++x) EXPECT_EQ(p.Game((x - 1) / 2, y / 2), p.At(x, y)) << x << "," << y;
    }
}

TEST(ScaleArea, OnlyTheAreaIsWritten) {
    Pictures p(4, 3, 10, 6);
    p.Copy(RECT{3, 2, 5, 4});
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 3 && x < 5 && y >= 2 && y < 4;
            if (inside) EXPECT_EQ(p.Game((x - 1) / 2, y / 2), p.At(x, y));
            else EXPECT_EQ(kUntouched, p.At(x, y)) << x << "," << y;
        }
    // An area wholly in a bar, or empty, writes nothing.
    Pictures q(4, 3, 10, 6);
    q.Copy(RECT{0, 0, 1, 6});
    q.Copy(RECT{5, 5, 5, 6});
    for (uint32_t v : q.client) EXPECT_EQ(kUntouched, v);
}

TEST(ScaleArea, AreasCopiedOneByOneGiveTheWholeCopyAtOddScales) {
    // 1.40625 up (as 1024 x 768 on 1920 x 1080) and 0.75 down, on a small picture.
    for (const SIZE client : {SIZE{90, 45}, SIZE{24, 18}, SIZE{70, 30}}) {
        SCOPED_TRACE(testing::Message() << client.cx << " x " << client.cy);
        Pictures whole(32, 24, client.cx, client.cy), pieces(32, 24, client.cx, client.cy);
        whole.Copy(RECT{0, 0, client.cx, client.cy});
        // Game areas as the view's dirty rectangles are, mapped to the client.
        for (int gy = 0; gy < 24; gy += 5)
            for (int gx = 0; gx < 32; gx += 7)
                pieces.Copy(pieces.scale.ToClient(RECT{gx, gy, gx + 7, gy + 5}));
        EXPECT_EQ(whole.client, pieces.client);
        // And every picture pixel shows the game pixel its scale names.
        const RECT& pic = whole.scale.Picture();
        for (int y = pic.top; y < pic.bottom; ++y)
            for (int x = pic.left; x < pic.right; ++x)
                ASSERT_EQ(whole.Game(whole.scale.SourceColumn(x - pic.left),
                                     whole.scale.SourceRow(y - pic.top)),
                          whole.At(x, y));
    }
}

TEST(ScaleArea, BottomUpRowsAreReadFromTheirTop) {
    // A game picture stored bottom-up (negative stride from its top row).
    const ScreenScale scale(2, 2, 4, 4);
    std::vector<uint32_t> game = {3, 4, 1, 2};  // memory: bottom row first
    std::vector<uint32_t> client(16, kUntouched);
    ScaleArea(scale, PixelRows{game.data() + 2, -2}, PixelRows{client.data(), 4}, RECT{0, 0, 4, 4});
    const std::vector<uint32_t> expected = {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4};
    EXPECT_EQ(expected, client);
}

}  // namespace
