/*
 * Checks the memory layout of CDIBImage and the calls that fill it or look into it: creating,
 * addressing and reading pixels, attaching borrowed memory and copying. Rows are padded to four
 * bytes and stored bottom row first, while coordinates count from the top, so many expected values
 * are offsets worked out by hand from the stride. The last tests cover ownership: an attached
 * image uses the caller's pixels but its own header copy, and a copied image has both for itself.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ImagingFixtures.h"
#include "imaging/CDIBImage.h"

namespace {

using fixtures::LoggedFixture;

TEST(CDIBImageLayout, RowsArePaddedToFourBytes) {
    struct {
        int32_t width, height, stride, pixelBytes;
    } const cases[] = {{1, 1, 4, 4}, {4, 2, 12, 24}, {5, 3, 16, 48}, {32, 32, 96, 3072}};
    // The stride is three bytes a pixel rounded up to a multiple of 4: width 1 gives 3 and then 4,
    // width 5 gives 15 and then 16, and width 32 gives 96 with no padding.
    for (const auto& c : cases) {
        CDIBImage image(c.width, c.height);
        EXPECT_EQ(c.stride, CDIBImage::Stride(c.width));
        EXPECT_EQ(c.pixelBytes, image.GetPixelBytes());
        EXPECT_EQ(c.width, image.GetWidth());
        EXPECT_EQ(c.height, image.GetHeight());
        RECT rect;
        image.GetRect(rect);
        EXPECT_EQ(0, rect.left);
        EXPECT_EQ(0, rect.top);
        EXPECT_EQ(c.width, rect.right);
        EXPECT_EQ(c.height, rect.bottom);
        ASSERT_NE(nullptr, image.GetHeader());
        const BITMAPINFOHEADER& info = image.GetHeader()->bmiHeader;
        EXPECT_EQ(40u, info.biSize);
        EXPECT_EQ(1, info.biPlanes);
        EXPECT_EQ(24, info.biBitCount);
        EXPECT_EQ(DWORD(BI_RGB), info.biCompression);
    }
}

TEST(CDIBImageLayout, CreateRefusesSizesThatDoNotFit) {
    for (const auto& size : {std::make_pair(-1, 5), std::make_pair(5, -1),
                             std::make_pair(0x40000000, 4), std::make_pair(40000, 40000)}) {
        // Starts with a valid picture to show that a refused Create empties the image, unlike a
        // refused Read, which keeps the old picture. 40000 x 40000 is refused because 120000 *
        // 40000 = 4.8 billion bytes does not fit in 32 bits.
        CDIBImage image(4, 4);
        EXPECT_EQ(0, image.Create(size.first, size.second));
        EXPECT_EQ(nullptr, image.GetHeader());
        EXPECT_EQ(nullptr, image.GetPixels());
        EXPECT_EQ(0, image.GetWidth());
        EXPECT_EQ(0, image.GetHeight());
        EXPECT_EQ(nullptr, image.PixelAddress(0, 0));
    }
}

TEST(CDIBImageLayout, TopRowIsLastInMemory) {
    CDIBImage image(5, 3);
    // With 3 rows of 16 bytes, row y starts at (2 - y) * 16, so the top row is at 32. The mirrored
    // address takes column width - 1 - x: column 0 reads column 4, and column 3 reads column 1.
    unsigned char* const pixels = image.GetPixels();
    EXPECT_EQ(pixels + 2 * 16, image.PixelAddress(0, 0));
    EXPECT_EQ(pixels + 2 * 16 + 3 * 4, image.PixelAddress(4, 0));
    EXPECT_EQ(pixels + 16 + 3 * 2, image.PixelAddress(2, 1));
    EXPECT_EQ(pixels, image.PixelAddress(0, 2));
    EXPECT_EQ(pixels + 2 * 16 + 3 * 4, image.MirroredPixelAddress(0, 0));
    EXPECT_EQ(pixels + 3 * 1, image.MirroredPixelAddress(3, 2));
}

// Uses the logging fixture because out-of-range reads are also judged by the lines they log.
struct PixelFixture : LoggedFixture {};

TEST_F(PixelFixture, OutOfRangePixelsGiveColourZeroAndALogLine) {
    CDIBImage image(5, 3);
    // Filled with a non-zero value, so a stray read inside the buffer would not pass for the zero
    // that out-of-range pixels give.
    std::memset(image.GetPixels(), 0x55, image.GetPixelBytes());
    const POINT outside[] = {{5, 0}, {0, 3}, {-1, 0}, {0, -1}, {5, 3}};
    for (const POINT& p : outside) {
        EXPECT_EQ(nullptr, image.PixelAddress(p.x, p.y));
        EXPECT_EQ(nullptr, image.MirroredPixelAddress(p.x, p.y));
        // Set to a non-zero value to show that the failing call itself writes the zero.
        int32_t colour = 12345;
        EXPECT_EQ(0, image.GetPixel(p.x, p.y, colour));
        EXPECT_EQ(0, colour);
        colour = 12345;
        EXPECT_EQ(0, image.GetMirroredPixel(p.x, p.y, colour));
        EXPECT_EQ(0, colour);
    }
    const std::vector<std::string> lines = LogLines();
    // Five points, each read plainly and mirrored, make ten lines; the two address calls return
    // null without logging.
    EXPECT_EQ(std::vector<std::string>(10, "Out of range pixel coords"), lines);
    int32_t colour = 0;
    EXPECT_EQ(1, image.GetPixel(4, 2, colour));
    EXPECT_EQ(0x555555, colour);
    // The successful read in between must add no line.
    EXPECT_EQ(10u, LogLines().size());
}

TEST(CDIBImagePixels, ColourIsRedPlus256GreenPlus65536Blue) {
    CDIBImage image(3, 2);
    std::memset(image.GetPixels(), 0, image.GetPixelBytes());
    unsigned char* p = image.PixelAddress(0, 1);
    p[0] = 16;  // blue
    p[1] = 32;  // green
    p[2] = 48;  // red
    int32_t colour = 0;
    EXPECT_EQ(1, image.GetPixel(0, 1, colour));
    // Memory holds blue first, but red is the lowest byte of the colour, so 16, 32, 48 reads as 48
    // + 8192 + 1048576.
    EXPECT_EQ(48 + 256 * 32 + 65536 * 16, colour);
    // In a width of 3, mirrored column 2 is stored column 0, the one just written; mirrored column
    // 0 is stored column 2, still black.
    EXPECT_EQ(1, image.GetMirroredPixel(2, 1, colour));
    EXPECT_EQ(48 + 256 * 32 + 65536 * 16, colour);
    EXPECT_EQ(1, image.GetMirroredPixel(0, 1, colour));
    EXPECT_EQ(0, colour);
}

TEST(CDIBImageAttach, NullPointersChangeNothing) {
    CDIBImage image(5, 3);
    unsigned char* const pixels = image.GetPixels();
    BITMAPINFO info = {};
    unsigned char other[4] = {};
    // Each pointer is null in turn, and either one must be enough to keep the image on its own
    // pixels.
    EXPECT_EQ(0, image.Attach(nullptr, other));
    EXPECT_EQ(0, image.Attach(&info, nullptr));
    EXPECT_EQ(pixels, image.GetPixels());
    EXPECT_EQ(5, image.GetWidth());
}

TEST(CDIBImageAttach, BorrowedPixelsAreAddressedWithTheBorrowedHeader) {
    // Six pixels wide: its stride (20) differs from the 32-pixel-wide image it replaces.
    BITMAPINFO info = {};
    info.bmiHeader.biSize = 40;
    info.bmiHeader.biWidth = 6;
    info.bmiHeader.biHeight = 2;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    // Two rows of 6 * 3 = 18 bytes, padded to 20.
    std::vector<unsigned char> memory(40, 0);
    {
        CDIBImage image(32, 32);
        ASSERT_EQ(1, image.Attach(&info, memory.data()));
        info.bmiHeader.biWidth = 99;  // the image keeps its own copy
        EXPECT_EQ(6, image.GetWidth());
        EXPECT_EQ(2, image.GetHeight());
        EXPECT_EQ(40, image.GetPixelBytes());
        EXPECT_EQ(memory.data(), image.GetPixels());
        // The top row is the second in memory, at 20, and column 5 adds 15. That makes offset 35,
        // where the blit's three bytes are looked for below.
        EXPECT_EQ(memory.data() + 20 + 15, image.PixelAddress(5, 0));

        CDIBImage source(1, 1);
        unsigned char* s = source.PixelAddress(0, 0);
        s[0] = 1, s[1] = 2, s[2] = 3;
        source.Blit(&image, 5, 0, 1, 1, 0, 0, -1);
    }
    // The blit landed in the top row's last pixel, and the image let go of the memory
    // without freeing it.
    EXPECT_EQ(1, memory[35]);
    EXPECT_EQ(2, memory[36]);
    EXPECT_EQ(3, memory[37]);
    EXPECT_EQ(0, memory[0]);
}

// A copy has its own pixels and header: the source changed or gone afterwards leaves it
// as it was; a source without a picture leaves the copy empty.
TEST(CDIBImageCopy, CopiesPixelsAndHeaderIntoItsOwnMemory) {
    // Begins at another size, so CopyFrom has to replace both the header and the pixels.
    CDIBImage copy(32, 32);
    {
        CDIBImage source(7, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 7; ++x) {
                unsigned char* p = source.PixelAddress(x, y);
                // Each pixel records its own position, blue for x and green for y, so a misplaced
                // row or column shows up.
                p[0] = static_cast<unsigned char>(x), p[1] = static_cast<unsigned char>(y), p[2] = 9;
            }
        ASSERT_EQ(1, copy.CopyFrom(source));
        EXPECT_NE(source.GetPixels(), copy.GetPixels());
        EXPECT_EQ(0, std::memcmp(source.GetHeader(), copy.GetHeader(), sizeof(BITMAPINFOHEADER)));
        // Changes the source after the copy; if the pixels were shared, (6, 2) would read back 200
        // in its blue byte and not 6.
        source.PixelAddress(6, 2)[0] = 200;
    }
    EXPECT_EQ(7, copy.GetWidth());
    EXPECT_EQ(3, copy.GetHeight());
    // Seven pixels take 21 bytes, padded to 24, so three rows make 72.
    EXPECT_EQ(3 * CDIBImage::Stride(7), copy.GetPixelBytes());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x) {
            int32_t colour = -1;
            ASSERT_EQ(1, copy.GetPixel(x, y, colour));
            EXPECT_EQ(9 + 256 * y + 65536 * x, colour) << x << "," << y;
        }

    CDIBImage nothing(0, 0);
    copy.CopyFrom(nothing);
    EXPECT_EQ(0, copy.GetWidth());
    EXPECT_EQ(0, copy.GetHeight());
}

}  // namespace
