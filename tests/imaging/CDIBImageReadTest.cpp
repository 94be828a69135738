/*
 * Checks reading pictures from files into a CDIBImage, both through ReadPath and through Read on a
 * CFile that is already open. The fixture first loads a small picture into the image and removes
 * the log, so a test can tell whether a later read replaced that picture and which lines it
 * logged. Files are built in memory from a BitmapSpec and pattern pixels, written out with Make,
 * and compared by recomputing the pattern. A failed read must return 0, log its reason and leave
 * the earlier picture in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImagingFixtures.h"
#include "imaging/CDIBImage.h"
#include "persistence/CFile.h"

namespace {

using fixtures::BitmapSpec;
using Lines = std::vector<std::string>;

// The size is asserted first, so a picture of the wrong size ends the check before its pixels are
// looked up. Different seeds tell apart pictures of the same size.
void ExpectPattern(const CDIBImage& image, int32_t width, int32_t height, int seed) {
    ASSERT_EQ(width, image.GetWidth());
    ASSERT_EQ(height, image.GetHeight());
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            int32_t colour = -1;
            image.GetPixel(x, y, colour);
            ASSERT_EQ(fixtures::PatternColour(x, y, seed), colour) << x << "," << y;
        }
}

struct ReadFixture : fixtures::LoggedFixture {
    // An image whose contents a failed read must leave alone.
    CDIBImage image{3, 2};
    void SetUp() override {
        LoggedFixture::SetUp();
        Make("\\old.dat", fixtures::PatternBitmap(3, 2, 9));
        ASSERT_EQ(1, image.ReadPath("\\old.dat"));
        // Drops whatever the setup logged, so that LogLines holds just the lines of the test
        // itself.
        std::remove("log.txt");
    }
    void ExpectUnchanged() { ExpectPattern(image, 3, 2, 9); }
};

TEST_F(ReadFixture, ReadPathLoadsThePicture) {
    Make("\\five.dat", fixtures::PatternBitmap(5, 3, 4));
    EXPECT_EQ(1, image.ReadPath("\\five.dat"));
    ExpectPattern(image, 5, 3, 4);
    // A row of 5 pixels is 15 bytes, padded to 16, and there are 3 rows.
    EXPECT_EQ(48, image.GetPixelBytes());
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(ReadFixture, ImagesBackToBackReadOneAfterTheOther) {
    Bytes both = fixtures::PatternBitmap(5, 3, 1);
    const Bytes second = fixtures::PatternBitmap(2, 4, 2);
    both.insert(both.end(), second.begin(), second.end());
    Make("\\two.dat", both);
    CFile file(true);
    ASSERT_TRUE(file.OpenRead("\\two.dat"));
    EXPECT_EQ(1, image.Read(file));
    ExpectPattern(image, 5, 3, 1);
    // Read has to stop right after the last row's padding, at 54 + 48 = 102, or the next picture
    // would start in the wrong place. The second one takes 54 + 4 * 8 = 86 bytes and ends the file
    // at 188.
    EXPECT_EQ(54 + 48, file.GetPosition());
    EXPECT_EQ(1, image.Read(file));
    ExpectPattern(image, 2, 4, 2);
    EXPECT_EQ(file.GetSize(), file.GetPosition());
    file.Close();
}

TEST_F(ReadFixture, ReadWorksThroughHandleReadsToo) {
    Make("\\five.dat", fixtures::PatternBitmap(5, 3, 4));
    // Built with false where the back-to-back test passes true, so Read is exercised over both
    // ways CFile can read.
    CFile file(false);
    ASSERT_TRUE(file.OpenRead("\\five.dat"));
    EXPECT_EQ(1, image.Read(file));
    file.Close();
    ExpectPattern(image, 5, 3, 4);
}

TEST_F(ReadFixture, MissingFileIsReportedAsNotOpened) {
    EXPECT_EQ(0, image.ReadPath("\\missing.dat"));
    // One line only: ReadPath adds "Failed to load file" when a file opens but is refused, not
    // when it cannot be opened.
    EXPECT_EQ(Lines{"Failed to open file"}, LogLines());
    ExpectUnchanged();
}

// Each damaged file, and each picture the blits cannot copy, is refused with its own
// line, followed by ReadPath's, and the image keeps the picture it had. Only one plane of
// uncompressed 24-bit pixels is taken: every other header would size the view's
// off-screen section for another format while the blits write 3 bytes a pixel.
TEST_F(ReadFixture, DamagedAndOtherFormatFilesAreRefusedAndLeaveTheImageAlone) {
    const Bytes good = fixtures::PatternBitmap(5, 3, 4);
    // Starts from a 5 x 3 header and lets the caller change one field, so a refusal can be put
    // down to that field.
    auto with = [](void (*change)(BitmapSpec&)) {
        BitmapSpec spec;
        spec.width = 5;
        spec.height = 3;
        change(spec);
        // Enough pixel bytes for the 24-bit reading of the header.
        return fixtures::MakeBitmap(spec, fixtures::PatternPixels(5, 3));
    };
    const char* const otherFormat = "CDIBImage::Read: Not a 24-bit uncompressed bitmap.";
    // The pixel byte count is given apart from the size, so a header can claim more than the file
    // holds. With 48 bytes, 5 x 4 lacks 16 (it needs 64) and 6 x 3 lacks 12 (it needs 60).
    auto withSize = [](int32_t width, int32_t height, size_t pixelBytes) {
        BitmapSpec spec;
        spec.width = width;
        spec.height = height;
        return fixtures::MakeBitmap(spec, Bytes(pixelBytes, 0x11));
    };
    BitmapSpec standard;
    standard.signature[1] = 'M';
    // The message shows which check caught the file. Height 0x7FFFFFF with 16-byte rows gives
    // 0x7FFFFFF0 bytes, which still fits in 31 bits, so it fails on reading and not on size. Width
    // 0x55555556 times 3 is 0x100000002, which would wrap to 2 in 32 bits, and 0x10000 x 0x10000
    // needs 0x300000000 bytes, whose low 32 bits are zero; both must be caught before the product
    // is cut down.
    struct {
        const char* what;
        Bytes file;
        const char* message;
    } const cases[] = {
        {"standard BMP signature", fixtures::MakeBitmap(standard, Bytes(16 * 2, 0)),
         "Not a bitmap file"},
        {"empty file", Bytes(), "CDIBImage::Read: Bad file read."},
        {"one byte", Bytes(1, 'B'), "CDIBImage::Read: Bad file read."},
        {"file header cut short", Bytes(good.begin(), good.begin() + 10),
         "CDIBImage::Read: Bad file read."},
        {"info header cut short", Bytes(good.begin(), good.begin() + 40),
         "CDIBImage::Read: Bad file read."},
        {"pixels cut short", Bytes(good.begin(), good.end() - 1),
         "CDIBImage::Read: Bad file read."},
        {"height larger than the file", withSize(5, 4, 48), "CDIBImage::Read: Bad file read."},
        {"width larger than the file", withSize(6, 3, 48), "CDIBImage::Read: Bad file read."},
        {"huge height", withSize(5, 0x7FFFFFF, 48), "CDIBImage::Read: Bad file read."},
        {"zero width", withSize(0, 3, 48), "CDIBImage::Read: Bad image size."},
        {"zero height", withSize(5, 0, 48), "CDIBImage::Read: Bad image size."},
        {"negative width", withSize(-5, 3, 48), "CDIBImage::Read: Bad image size."},
        {"top-down height", withSize(5, -3, 48), "CDIBImage::Read: Bad image size."},
        {"size overflowing 32 bits", withSize(0x55555556, 3, 48),
         "CDIBImage::Read: Bad image size."},
        {"size overflowing 31 bits", withSize(0x10000, 0x10000, 48),
         "CDIBImage::Read: Bad image size."},
        {"size overflowing 63 bits", withSize(0x7FFFFFFF, 0x7FFFFFFF, 48),
         "CDIBImage::Read: Bad image size."},
        {"1 bit", with([](BitmapSpec& s) { s.bitsPerPixel = 1; }), otherFormat},
        {"8 bits", with([](BitmapSpec& s) { s.bitsPerPixel = 8; }), otherFormat},
        {"32 bits", with([](BitmapSpec& s) { s.bitsPerPixel = 32; }), otherFormat},
        {"run-length compressed", with([](BitmapSpec& s) { s.compression = 1; }), otherFormat},
        {"bit fields", with([](BitmapSpec& s) { s.compression = 3; }), otherFormat},
        {"two planes", with([](BitmapSpec& s) { s.planes = 2; }), otherFormat},
        {"no plane", with([](BitmapSpec& s) { s.planes = 0; }), otherFormat},
        {"OS/2 header size", with([](BitmapSpec& s) { s.headerSize = 12; }), otherFormat},
        {"version 5 header size", with([](BitmapSpec& s) { s.headerSize = 124; }), otherFormat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a log, so exactly its own two lines are compared.
        std::remove("log.txt");
        Make("\\bad.dat", c.file);
        EXPECT_EQ(0, image.ReadPath("\\bad.dat"));
        EXPECT_EQ((Lines{c.message, "Failed to load file"}), LogLines());
        // The image is not reloaded between cases, so the picture from SetUp has to survive the
        // whole table.
        ExpectUnchanged();
    }
}

TEST_F(ReadFixture, ReadIgnoresThePixelOffset) {
    // The pixels are taken right after the 54 header bytes, whatever the offset says.
    BitmapSpec spec;
    spec.width = 5;
    spec.height = 3;
    // Following this offset would skip 1024 bytes beyond the headers, though just 48 pixel bytes
    // follow them.
    spec.pixelOffset = 1078;
    Make("\\odd.dat", fixtures::MakeBitmap(spec, fixtures::PatternPixels(5, 3, 6)));
    EXPECT_EQ(1, image.ReadPath("\\odd.dat"));
    ExpectPattern(image, 5, 3, 6);
}

TEST_F(ReadFixture, TheKeptHeaderNamesNoColourTable) {
    // The header goes to GDI with the picture; a colour count would have it read a
    // table after the header that the image does not hold.
    BitmapSpec spec;
    spec.width = 5;
    spec.height = 3;
    // At 4 bytes an entry this count would claim a 4000-byte table.
    spec.coloursUsed = 1000;
    Make("\\table.dat", fixtures::MakeBitmap(spec, fixtures::PatternPixels(5, 3, 2)));
    ASSERT_EQ(1, image.ReadPath("\\table.dat"));
    const BITMAPINFOHEADER& info = image.GetHeader()->bmiHeader;
    EXPECT_EQ(0u, info.biClrUsed);
    // The horizontal resolution is zero in the kept header as well.
    EXPECT_EQ(0, info.biXPelsPerMeter);
    ExpectPattern(image, 5, 3, 2);
}

}  // namespace
