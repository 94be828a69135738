/*
 * Compares the keyed blits of CDIBImage, plain and mirrored, with a slow model that applies the
 * transparency rule to raw bytes. PaintRuns fills the pictures, RecordKeySpans notes where the key
 * colour lies, and CheckAgainstModel computes the expected destination, blits, and compares the
 * whole arrays. Painting has to come before recording, because writable access to the pixels drops
 * the recorded spans. The later tests check just that: which accesses drop the spans and which
 * keep them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "imaging/CDIBImage.h"
#include "support/BitmapFiles.h"

// Keyed blits from recorded runs against a byte-level model of the per-pixel rule: the
// whole destination, padding included, must come out byte for byte as the rule says.

namespace {

const int32_t kMagenta = 0xFF00FF;

// A linear congruential generator whose state wraps at 32 bits; fixed seeds make a failure repeat
// exactly. The low bits of such a generator have short periods, so they are shifted out, leaving
// 24 bits: enough for Next(0x1000000) to reach any colour. n must not be 0.
struct Random {
    uint32_t state;
    uint32_t Next(uint32_t n) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % n;
    }
};

using fixtures::PutColour;

// Runs of key and of colours of random lengths, with rows that start or end on either
// and colours sharing one or two bytes with the key; the padding bytes random too.
void PaintRuns(CDIBImage& image, Random& random, uint32_t longest) {
    // Comparing fewer than three bytes would take some of these for the key: 0xFF00FE agrees with
    // it in two bytes, 0xFE00FF in another two, and 0xFF01FF in the outer two.
    const int32_t nearKey[] = {0xFF00FE, 0xFE00FF, 0xFF01FF, 0x0000FF, 0xFF0000,
                               0x00FF00, 0x7F00FF, 0xFF007F};
    // The whole array is filled first, so that the padding keeps random bytes once the colours are
    // painted over the rest. A blit that writes into the padding then shows up in the comparison.
    unsigned char* pixels = image.GetPixels();
    for (int32_t i = 0; i < image.GetPixelBytes(); ++i)
        pixels[i] = static_cast<unsigned char>(random.Next(256));
    for (int32_t y = 0; y < image.GetHeight(); ++y) {
        // Drawn anew for each row, so rows begin with either kind of run. The kinds then
        // alternate: with longest 1, key and colour change places at every pixel.
        bool keyed = random.Next(2) == 0;
        // There is no step here because the inner loop advances x; it also cuts the last run off
        // at the end of the row.
        for (int32_t x = 0; x < image.GetWidth();) {
            const int32_t run = 1 + int32_t(random.Next(longest));
            for (int32_t i = 0; i < run && x < image.GetWidth(); ++i, ++x) {
                int32_t colour = int32_t(random.Next(0x1000000));
                if (keyed) colour = kMagenta;
                else if (random.Next(5) == 0) colour = nearKey[random.Next(8)];
                PutColour(image.PixelAddress(x, y), colour);
            }
            keyed = !keyed;
        }
    }
}

// Takes the image as const so that the const GetPixels is called; the writable one would drop the
// recorded spans in the middle of a test.
std::vector<unsigned char> Bytes(const CDIBImage& image) {
    return std::vector<unsigned char>(image.GetPixels(), image.GetPixels() + image.GetPixelBytes());
}

struct Blit {
    // sx counts from the left edge of the picture as it appears, so for a mirrored blit it counts
    // from the right edge of the stored one.
    int32_t dx, dy, w, h, sx, sy;
    bool mirrored;
};

// The rule on raw bytes: destination pixel (dx + c, dy + r) takes source pixel
// (sx + c, sy + r), or (width - 1 - sx - c, sy + r) mirrored, unless its three bytes
// are the key's.
std::vector<unsigned char> Model(const CDIBImage& source, const CDIBImage& destination,
                                 const Blit& b, int32_t key) {
    // Starting from a copy of the destination leaves skipped pixels, pixels outside the rectangle
    // and padding as they were. Nothing is clipped here, so the rectangle must lie inside both
    // pictures.
    std::vector<unsigned char> out = Bytes(destination);
    const int32_t srcStride = CDIBImage::Stride(source.GetWidth());
    const int32_t dstStride = CDIBImage::Stride(destination.GetWidth());
    // Pixels are stored with the highest byte of the colour value first, so the key is taken apart
    // in the same order.
    const unsigned char keyBytes[3] = {static_cast<unsigned char>(key >> 16),
                                       static_cast<unsigned char>(key >> 8),
                                       static_cast<unsigned char>(key)};
    for (int32_t r = 0; r < b.h; ++r)
        for (int32_t c = 0; c < b.w; ++c) {
            // In a picture 40 wide with sx 0, the first mirrored column reads x = 39 and the next
            // one 38.
            const int32_t x = b.mirrored ? source.GetWidth() - 1 - b.sx - c : b.sx + c;
            // Rows are stored bottom-up: row 0 is the last in memory, hence height - 1 - row.
            const unsigned char* s = source.GetPixels() +
                                     size_t(source.GetHeight() - 1 - (b.sy + r)) * srcStride + 3 * x;
            unsigned char* d = out.data() +
                               size_t(destination.GetHeight() - 1 - (b.dy + r)) * dstStride +
                               3 * (b.dx + c);
            if (std::memcmp(s, keyBytes, 3) != 0) std::memcpy(d, s, 3);
        }
    return out;
}

void CheckAgainstModel(const CDIBImage& source, CDIBImage& destination, const Blit& b,
                       int32_t key = kMagenta) {
    SCOPED_TRACE(::testing::Message() << "source " << source.GetWidth() << " x "
                                      << source.GetHeight() << ", dx " << b.dx << " dy " << b.dy
                                      << " w " << b.w << " h " << b.h << " sx " << b.sx
                                      << " sy " << b.sy << " mirrored " << b.mirrored);
    // Has to be computed before the blit, since it depends on what the destination holds now.
    // Callers reuse one destination for many blits, so each result is the starting point of the
    // next.
    const std::vector<unsigned char> expected = Model(source, destination, b, key);
    if (b.mirrored)
        source.BlitMirrored(&destination, b.dx, b.dy, b.w, b.h, b.sx, b.sy, key);
    else
        source.Blit(&destination, b.dx, b.dy, b.w, b.h, b.sx, b.sy, key);
    // A failed ASSERT leaves only this function; the caller goes on with its next case.
    ASSERT_EQ(expected, Bytes(destination));
}

// Widths around the 16-byte and 16-pixel steps of the copies, and wide ones.
const int32_t kWidths[] = {1, 2, 3, 5, 6, 7, 15, 16, 17, 31, 32, 33, 47, 48, 49, 64, 100, 203};

TEST(KeySpansBlit, RandomImagesEveryClipAndMirrorMatchThePerPixelRule) {
    Random random{17};
    for (int32_t width : kWidths)
        for (uint32_t longest : {1u, 4u, 40u}) {
            CDIBImage source(width, 9);
            PaintRuns(source, random, longest);
            ASSERT_EQ(1, source.RecordKeySpans(kMagenta));
            CDIBImage destination(width + 20, 12);
            PaintRuns(destination, random, 3);
            // Whole picture; cut on the left, on the right, on both sides; one column;
            // cut at the top and the bottom; at the destination's far corner.
            const int32_t cut = width / 3, inner = width - 2 * cut;
            // For width 16, cut is 5 and inner is 6. The one-column case reads the last stored
            // column, or the first when mirrored, and the last case ends exactly at the right and
            // bottom edges of the destination.
            const Blit cases[] = {
                {3, 1, width, 9, 0, 0, false},
                {0, 0, width - cut, 9, cut, 0, false},
                {5, 2, width - cut, 9, 0, 0, false},
                {1, 1, inner, 9, cut, 0, false},
                {2, 0, 1, 9, width - 1, 0, false},
                {4, 3, width, 5, 0, 2, false},
                {20, 3, width, 9, 0, 0, false},
            };
            for (const Blit& base : cases)
                for (bool mirrored : {false, true}) {
                    if (base.w <= 0) continue;
                    Blit b = base;
                    b.mirrored = mirrored;
                    CheckAgainstModel(source, destination, b);
                    // Blitting from the source must not drop its spans, or the remaining cases
                    // would no longer test blits that have them.
                    ASSERT_TRUE(source.HasKeySpans(kMagenta));
                }
        }
}

TEST(KeySpansBlit, RandomRectanglesMatchThePerPixelRule) {
    Random random{99};
    CDIBImage source(131, 40), destination(160, 50);
    PaintRuns(source, random, 24);
    ASSERT_EQ(1, source.RecordKeySpans(kMagenta));
    PaintRuns(destination, random, 5);
    for (int i = 0; i < 400; ++i) {
        Blit b;
        b.w = 1 + int32_t(random.Next(131));
        b.h = 1 + int32_t(random.Next(40));
        // The size is drawn first because it limits the position. The + 1 allows a rectangle to
        // touch the far edge and keeps the argument above 0: for w = 131 it is Next(1), which
        // gives 0.
        b.sx = int32_t(random.Next(uint32_t(131 - b.w + 1)));
        b.sy = int32_t(random.Next(uint32_t(40 - b.h + 1)));
        b.dx = int32_t(random.Next(uint32_t(160 - b.w + 1)));
        b.dy = int32_t(random.Next(uint32_t(50 - b.h + 1)));
        b.mirrored = random.Next(2) == 1;
        CheckAgainstModel(source, destination, b);
    }
}

TEST(KeySpansBlit, RowsAllKeyOrWithoutKeyAndKeyAtRowEnds) {
    // Row by row from the top: all key, no key, key only at both ends, key only in the
    // middle, a single opaque pixel at each end.
    const int32_t width = 37;
    CDIBImage source(width, 5), destination(width + 4, 5);
    Random random{5};
    PaintRuns(destination, random, 2);
    for (int32_t x = 0; x < width; ++x) {
        PutColour(source.PixelAddress(x, 0), kMagenta);
        // Runs from 0x102030 to 0x102054, so the row has 37 different colours and none is the key;
        // a shifted copy would be noticed.
        PutColour(source.PixelAddress(x, 1), 0x102030 + x);
        PutColour(source.PixelAddress(x, 2), x < 3 || x >= width - 3 ? kMagenta : 0x405060);
        PutColour(source.PixelAddress(x, 3), x >= 10 && x < 20 ? kMagenta : 0x708090);
        PutColour(source.PixelAddress(x, 4), x == 0 || x == width - 1 ? 0xA0B0C0 : kMagenta);
    }
    ASSERT_EQ(1, source.RecordKeySpans(kMagenta));
    for (bool mirrored : {false, true})
        for (int32_t sx : {0, 1, 3, 4, 15})
            CheckAgainstModel(source, destination, {2, 0, width - sx, 5, sx, 0, mirrored});
}

TEST(KeySpansBlit, OtherKeysAndOpaqueBlitsDoNotUseTheRuns) {
    Random random{3};
    CDIBImage source(50, 6), destination(60, 8);
    PaintRuns(source, random, 8);
    PaintRuns(destination, random, 8);
    ASSERT_EQ(1, source.RecordKeySpans(kMagenta));
    // The spans describe magenta, so with another key they would skip pixels that must be copied.
    // 0xFF00FE is among the near-key colours PaintRuns uses, and -1 asks for a copy without a key.
    for (int32_t key : {-1, 0xFF00FE, 0x000000})
        for (bool mirrored : {false, true})
            CheckAgainstModel(source, destination, {4, 1, 50, 6, 0, 0, mirrored}, key);
}

TEST(KeySpansBlit, ChangesToThePixelsDropTheRuns) {
    // After each way of changing the picture, a pixel that was key becomes opaque and
    // one that was opaque becomes key; blits must follow the new picture.
    struct Change {
        const char* name;
        std::function<void(CDIBImage&)> apply;
    };
    const Change changes[] = {
        {"PixelAddress", [](CDIBImage& image) {
             PutColour(image.PixelAddress(0, 0), 0x123456);
             PutColour(image.PixelAddress(5, 1), kMagenta);
         }},
        {"MirroredPixelAddress", [](CDIBImage& image) {
             // With a width of 40, mirrored columns 39 and 34 are the stored columns 0 and 5, the
             // same two pixels as in the other cases.
             PutColour(image.MirroredPixelAddress(image.GetWidth() - 1, 0), 0x123456);
             PutColour(image.MirroredPixelAddress(image.GetWidth() - 6, 1), kMagenta);
         }},
        {"GetPixels", [](CDIBImage& image) {
             unsigned char* pixels = image.GetPixels();
             const int32_t stride = CDIBImage::Stride(image.GetWidth());
             // The top row is the last in memory and row 1 the one before it; column 5 begins at
             // byte 15.
             PutColour(pixels + size_t(image.GetHeight() - 1) * stride, 0x123456);
             PutColour(pixels + size_t(image.GetHeight() - 2) * stride + 15, kMagenta);
         }},
        {"blit destination", [](CDIBImage& image) {
             // A magenta patch with one other pixel at (0, 0), copied whole.
             CDIBImage patch(6, 2);
             // The patch covers columns 0 to 5 of rows 0 and 1, so its last pixel lands on (5, 1)
             // and turns it into key. The blit uses no key, since a magenta key would leave that
             // pixel out.
             for (int32_t y = 0; y < 2; ++y)
                 for (int32_t x = 0; x < 6; ++x) PutColour(patch.PixelAddress(x, y), kMagenta);
             PutColour(patch.PixelAddress(0, 0), 0x123456);
             patch.Blit(&image, 0, 0, 6, 2, 0, 0, -1);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        CDIBImage source(40, 4), destination(44, 6);
        Random random{11};
        PaintRuns(source, random, 6);
        // Sets both pixels to the opposite of what the change makes of them, before the spans are
        // recorded. Outdated spans would then skip (0, 0), now opaque, and copy (5, 1), now key.
        PutColour(source.PixelAddress(0, 0), kMagenta);
        PutColour(source.PixelAddress(5, 1), 0x654321);
        PaintRuns(destination, random, 6);
        ASSERT_EQ(1, source.RecordKeySpans(kMagenta));
        change.apply(source);
        EXPECT_FALSE(source.HasKeySpans(kMagenta));
        int32_t colour = 0;
        // Reading both pixels back shows that the change reached the places it was meant for, so
        // the comparison below really tests a changed picture.
        source.GetPixel(0, 0, colour);
        EXPECT_EQ(0x123456, colour);
        source.GetPixel(5, 1, colour);
        EXPECT_EQ(kMagenta, colour);
        for (bool mirrored : {false, true})
            CheckAgainstModel(source, destination, {2, 1, 40, 4, 0, 0, mirrored});
    }
}

TEST(KeySpansBlit, ReadingKeepsTheRunsAndNewPicturesDropThem) {
    CDIBImage image(20, 3);
    Random random{8};
    PaintRuns(image, random, 4);
    ASSERT_EQ(1, image.RecordKeySpans(kMagenta));
    // Through a const reference the const overloads are chosen; PixelAddress and GetPixels on the
    // image itself would drop the spans.
    const CDIBImage& reader = image;
    int32_t colour = 0;
    reader.GetPixel(1, 1, colour);
    reader.PixelAddress(2, 2);
    reader.GetPixels();
    CDIBImage destination(20, 3);
    image.Blit(&destination, 0, 0, 20, 3, 0, 0, kMagenta);
    EXPECT_TRUE(image.HasKeySpans(kMagenta));
    // Spans belong to the key they were recorded for, even when another differs by a single bit.
    EXPECT_FALSE(image.HasKeySpans(0xFF00FE));
    EXPECT_GT(image.KeySpanBytes(), 0u);

    // The size stays the same, so it is the new picture and not a changed size that has to drop
    // the spans.
    image.Create(20, 3);
    EXPECT_FALSE(image.HasKeySpans(kMagenta));
    EXPECT_EQ(0u, image.KeySpanBytes());
    // Recording is refused with 0 when there is no key to look for, and below when the picture has
    // no pixels.
    EXPECT_EQ(0, image.RecordKeySpans(-1));
    EXPECT_FALSE(image.HasKeySpans(-1));
    CDIBImage empty(0, 0);
    EXPECT_EQ(0, empty.RecordKeySpans(kMagenta));
}

}  // namespace
