#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ImagingFixtures.h"
#include "imaging/CDIBImage.h"

namespace {

const int32_t kMagenta = 0xFF00FF;

void Fill(CDIBImage& image, int seed) {
    for (int32_t y = 0; y < image.GetHeight(); ++y)
        for (int32_t x = 0; x < image.GetWidth(); ++x) {
            fixtures::PutColour(image.PixelAddress(x, y), fixtures::PatternColour(x, y, seed));
        }
}

void SetColour(CDIBImage& image, int32_t x, int32_t y, int32_t colour) {
    fixtures::PutColour(image.PixelAddress(x, y), colour);
}

int32_t ColourAt(const CDIBImage& image, int32_t x, int32_t y) {
    int32_t colour = -1;
    EXPECT_EQ(1, image.GetPixel(x, y, colour));
    return colour;
}

// Every pixel of an image, top row first, padding left out.
std::vector<int32_t> Colours(const CDIBImage& image) {
    std::vector<int32_t> colours;
    for (int32_t y = 0; y < image.GetHeight(); ++y)
        for (int32_t x = 0; x < image.GetWidth(); ++x) colours.push_back(ColourAt(image, x, y));
    return colours;
}

struct BlitCase {
    int32_t dx, dy, w, h, sx, sy;
    int32_t key;
    bool mirrored;
};

// What a blit must produce, pixel by pixel, from the rule rather than from rows.
std::vector<int32_t> Expected(const CDIBImage& source, const CDIBImage& before,
                              const BlitCase& c) {
    std::vector<int32_t> colours = Colours(before);
    for (int32_t r = 0; r < c.h; ++r)
        for (int32_t col = 0; col < c.w; ++col) {
            const int32_t x = c.mirrored ? source.GetWidth() - 1 - c.sx - col : c.sx + col;
            const int32_t colour = ColourAt(source, x, c.sy + r);
            if (colour != c.key) colours[(c.dy + r) * before.GetWidth() + c.dx + col] = colour;
        }
    return colours;
}

// Blits c from source into destination, refilled with pattern seed as before was, and
// expects the per-pixel result over the whole destination.
void CheckBlit(const CDIBImage& source, CDIBImage& destination, const CDIBImage& before,
               int seed, const BlitCase& c) {
    SCOPED_TRACE(::testing::Message() << "dx " << c.dx << " dy " << c.dy << " w " << c.w
                                      << " h " << c.h << " sx " << c.sx << " sy " << c.sy
                                      << " key " << c.key << " mirrored " << c.mirrored);
    Fill(destination, seed);
    const std::vector<int32_t> expected = Expected(source, before, c);
    if (c.mirrored)
        source.BlitMirrored(&destination, c.dx, c.dy, c.w, c.h, c.sx, c.sy, c.key);
    else
        source.Blit(&destination, c.dx, c.dy, c.w, c.h, c.sx, c.sy, c.key);
    EXPECT_EQ(expected, Colours(destination));
}

// A 7 x 5 source (stride 24, three padding bytes) into an 11 x 6
// destination (stride 36): different strides, so row arithmetic mistakes show.
struct BlitFixture : ::testing::Test {
    CDIBImage source{7, 5};
    CDIBImage destination{11, 6};
    CDIBImage before{11, 6};
    void SetUp() override {
        Fill(source, 1);
        // A ring of magenta around a solid middle, as in a piece picture, plus one
        // colour a single bit away from magenta that must not count as the key.
        for (int32_t y = 0; y < 5; ++y)
            for (int32_t x = 0; x < 7; ++x)
                if (x == 0 || y == 0 || x == 6 || y == 4 || (x + y) % 5 == 0)
                    SetColour(source, x, y, kMagenta);
        SetColour(source, 3, 2, 0xFE00FF);
        Fill(destination, 2);
        Fill(before, 2);
    }
    void Check(const BlitCase& c) { CheckBlit(source, destination, before, 2, c); }
};

TEST_F(BlitFixture, CopiesTheRectangleAndLeavesOutExactlyTheKey) {
    const BlitCase cases[] = {
        {0, 0, 7, 5, 0, 0, -1, false},       // whole image, opaque: magenta copied too
        {4, 1, 7, 5, 0, 0, kMagenta, false},  // keyed, into the far corner
        {2, 3, 3, 2, 1, 2, -1, false},        // inner rectangle, different origin
        {1, 0, 5, 3, 2, 1, kMagenta, false},
        {0, 0, 1, 1, 6, 4, -1, false},        // single pixel from the last row and column
        {3, 2, 4, 4, 3, 1, 0xFE00FF, false},  // another key: magenta now is copied
    };
    for (const BlitCase& c : cases) Check(c);
}

TEST_F(BlitFixture, MirroredReadsSourceColumnsRightToLeft) {
    const BlitCase cases[] = {
        {0, 0, 7, 5, 0, 0, -1, true},
        {4, 1, 7, 5, 0, 0, kMagenta, true},
        // A mirrored sprite hanging off the left edge: the view clips it to sx 2, so
        // destination column 0 takes source column 7 - 1 - 2 = 4.
        {0, 0, 5, 5, 2, 0, kMagenta, true},
        {0, 2, 4, 3, 3, 2, -1, true},
        // Clipped on the right instead: columns 6 down to 3.
        {7, 0, 4, 5, 0, 0, kMagenta, true},
    };
    for (const BlitCase& c : cases) Check(c);
}

TEST(CDIBImageBlit, MirroredFourWideImageReversesItsColumns) {
    CDIBImage source(4, 1), destination(6, 1);
    const int32_t colours[4] = {0x000001, 0x000002, 0x000003, 0x000004};
    for (int32_t x = 0; x < 4; ++x) SetColour(source, x, 0, colours[x]);
    for (int32_t x = 0; x < 6; ++x) SetColour(destination, x, 0, 0x777777);
    source.BlitMirrored(&destination, 1, 0, 4, 1, 0, 0, -1);
    EXPECT_EQ((std::vector<int32_t>{0x777777, 4, 3, 2, 1, 0x777777}), Colours(destination));
}

TEST_F(BlitFixture, EmptyRectanglesAndNoDestinationChangeNothing) {
    const std::vector<int32_t> untouched = Colours(destination);
    for (bool mirrored : {false, true}) {
        for (const auto& size : {std::make_pair(0, 3), std::make_pair(3, 0),
                                 std::make_pair(-2, 3), std::make_pair(3, -1)}) {
            if (mirrored)
                source.BlitMirrored(&destination, 1, 1, size.first, size.second, 0, 0, -1);
            else
                source.Blit(&destination, 1, 1, size.first, size.second, 0, 0, -1);
        }
        source.Blit(nullptr, 0, 0, 3, 3, 0, 0, -1);
        source.BlitMirrored(nullptr, 0, 0, 3, 3, 0, 0, -1);
    }
    EXPECT_EQ(untouched, Colours(destination));
}

TEST_F(BlitFixture, KeyedBlitDoesNotWriteKeyedPixelsOrPadding) {
    // Pixels under the key are left alone byte for byte, and nothing beyond the
    // rectangle's row (the padding included) is written.
    std::vector<unsigned char> memory(destination.GetPixels(),
                                      destination.GetPixels() + destination.GetPixelBytes());
    source.Blit(&destination, 4, 0, 7, 5, 0, 0, kMagenta);
    const int32_t stride = CDIBImage::Stride(11);
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t i = 33; i < stride; ++i)
            EXPECT_EQ(memory[y * stride + i], destination.GetPixels()[y * stride + i]);
    EXPECT_EQ(0, std::memcmp(destination.PixelAddress(4, 0), &memory[5 * stride + 12], 21));
}

}  // namespace

namespace {

// Wide rows go through the fast loops, which take pixels in groups; runs of key and of
// opaque pixels of every length, and colours sharing one or two bytes with the key,
// must come out exactly as the per-pixel rule says, at every row length and offset.
struct WideBlitFixture : ::testing::Test {
    CDIBImage source{203, 4};
    CDIBImage destination{230, 5};
    CDIBImage before{230, 5};
    void SetUp() override {
        const int32_t nearKey[] = {0xFF00FE, 0xFE00FF, 0xFF01FF, 0x0000FF, 0xFF0000,
                                   0x00FF00, 0xFFFFFF, 0x000000, 0x01FF00};
        uint32_t random = 7;
        auto next = [&random](uint32_t n) {
            random = random * 1103515245u + 12345u;
            return (random >> 16) % n;
        };
        for (int32_t y = 0; y < 4; ++y) {
            bool keyed = y % 2 == 0;
            for (int32_t x = 0; x < 203;) {
                const int32_t run = 1 + next(y == 3 ? 3 : 40);
                for (int32_t i = 0; i < run && x < 203; ++i, ++x) {
                    int32_t colour = fixtures::PatternColour(x, y, 3);
                    if (keyed) colour = kMagenta;
                    else if (next(4) == 0) colour = nearKey[next(9)];
                    SetColour(source, x, y, colour);
                }
                keyed = !keyed;
            }
        }
        Fill(before, 4);
    }
    void Check(const BlitCase& c) { CheckBlit(source, destination, before, 4, c); }
};

TEST_F(WideBlitFixture, EveryRowLengthAndOffsetFollowsThePerPixelRule) {
    const int32_t widths[] = {1, 2, 14, 15, 16, 17, 29, 30, 31, 44, 45, 46, 47, 60, 61,
                              100, 151, 202, 203};
    for (bool mirrored : {false, true})
        for (int32_t key : {kMagenta, -1, 0xFF00FE})
            for (int32_t w : widths)
                for (int32_t sx : {0, 1, 2, 5}) {
                    if (sx + w > 203) continue;
                    const int32_t dx = (w + sx) % 27;
                    Check({dx, 1, w, 4, sx, 0, key, mirrored});
                    if (HasFailure()) return;
                }
}

}  // namespace
