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
        ScaleArea(scale, Source(), PixelRows{client.data(), scale.ClientWidth()}, area);
    }
    SourceRows Source() const {
        return SourceRows{reinterpret_cast<const unsigned char*>(game.data()),
                          4 * scale.GameWidth(), 4};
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
    ScaleArea(scale,
              SourceRows{reinterpret_cast<const unsigned char*>(game.data() + 2), -8, 4},
              PixelRows{client.data(), 4}, RECT{0, 0, 4, 4});
    const std::vector<uint32_t> expected = {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4};
    EXPECT_EQ(expected, client);
}

// The board as the view composes it: 24-bit rows padded to four bytes, bottom-up. Each
// client pixel gets the game pixel's three bytes and a zero, at any scale and up to the
// last byte of the last row in memory (which a 16-byte load must not pass).
TEST(ScaleArea, TwentyFourBitBottomUpSourcesGiveTheSamePixels) {
    for (const SIZE client : {SIZE{90, 45}, SIZE{64, 48}, SIZE{24, 18}, SIZE{47, 23}}) {
        SCOPED_TRACE(testing::Message() << client.cx << " x " << client.cy);
        const int gw = 31, gh = 23;  // odd, so rows are padded
        Pictures p(gw, gh, client.cx, client.cy);
        const int stride = (3 * gw + 3) & ~3;
        std::vector<unsigned char> rows(size_t(stride) * gh);
        for (int y = 0; y < gh; ++y)
            for (int x = 0; x < gw; ++x) {
                const uint32_t v = p.Game(x, y) & 0xFFFFFF;
                unsigned char* at = &rows[size_t(gh - 1 - y) * stride + 3 * x];
                at[0] = v & 0xFF;
                at[1] = (v >> 8) & 0xFF;
                at[2] = v >> 16;
            }
        // Exactly as long as the rows, the last row in memory being the top one.
        const SourceRows source = {rows.data() + size_t(gh - 1) * stride, -stride, 3};
        std::vector<uint32_t> out(size_t(client.cx) * client.cy, kUntouched);
        ScaleArea(p.scale, source, PixelRows{out.data(), client.cx}, RECT{0, 0, client.cx, client.cy});
        const RECT& pic = p.scale.Picture();
        for (int y = 0; y < client.cy; ++y)
            for (int x = 0; x < client.cx; ++x) {
                const bool inside = x >= pic.left && x < pic.right && y >= pic.top && y < pic.bottom;
                const uint32_t expected =
                    inside ? p.Game(p.scale.SourceColumn(x - pic.left), p.scale.SourceRow(y - pic.top)) &
                                 0xFFFFFF
                           : kUntouched;
                ASSERT_EQ(expected, out[size_t(y) * client.cx + x]) << x << "," << y;
            }
    }
}

}  // namespace
