/*
 * Checks reading a 24-bit bitmap file into a section and drawing it, whole or by frame, onto a
 * memory target. A test writes a small file, has the section read it through CFile, draws, and
 * compares the target pixel by pixel with a pattern computed from coordinates and a seed. Refused
 * files are told apart by the return value, the exact log lines and whether the header survives.
 * The log builds up in log.txt during a test, so loops over several cases delete it before each
 * comparison.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "ImagingFixtures.h"
#include "imaging/CDIBSection.h"
#include "imaging/CFramedDIBSection.h"
#include "persistence/CFile.h"
#include "support/PaintTarget.h"

namespace {

using fixtures::BitmapSpec;
using Lines = std::vector<std::string>;

const int32_t kTargetWidth = 160;
const int32_t kTargetHeight = 120;
const int32_t kBackground = 0x123456;

// The drawing target of these tests, filled with the background colour.
struct Target : PaintTarget {
    Target() : PaintTarget(kTargetWidth, kTargetHeight, kBackground) {}
};

// Expects the w x h part of the pattern at (sx, sy) drawn at (dx, dy) and the
// background everywhere else.
void ExpectDrawn(const Target& target, int32_t dx, int32_t dy, int32_t w, int32_t h,
                 int32_t sx, int32_t sy, int seed) {
    // Counts the mismatches but reports just the first five, since wrong++ runs only where a pixel
    // differs; a wholly wrong target would otherwise give 160 * 120 = 19200 failures. With w and h
    // of 0 no pixel is inside, so the call then checks that nothing was drawn at all.
    int wrong = 0;
    for (int32_t y = 0; y < kTargetHeight; ++y)
        for (int32_t x = 0; x < kTargetWidth; ++x) {
            const bool inside = x >= dx && x < dx + w && y >= dy && y < dy + h;
            const int32_t expected =
                inside ? fixtures::PatternColour(x - dx + sx, y - dy + sy, seed) : kBackground;
            if (target.At(x, y) != expected && wrong++ < 5)
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex
                              << target.At(x, y) << " instead of " << expected;
        }
    EXPECT_EQ(0, wrong);
}

struct SectionFixture : fixtures::LoggedFixture {
    CDIBSection section;
    Target target;

    // Hands back ReadSection's own result, so callers can expect a refusal, while a file that does
    // not open fails the test here. The section is the same object on every call, so a read starts
    // from what the previous one left.
    int ReadFrom(const std::string& name, const Bytes& bytes) {
        Make(name, bytes);
        CFile file(true);
        EXPECT_TRUE(file.OpenRead(name));
        const int result = section.ReadSection(file, nullptr);
        file.Close();
        return result;
    }
};

TEST_F(SectionFixture, DrawsTheWholePictureOrOneRectangle) {
    ASSERT_EQ(1, ReadFrom("\\picture.dat", fixtures::PatternBitmap(124, 100, 3)));
    // 124 pixels of 3 bytes make 372, already a multiple of four, so 100 rows take 37200 bytes
    // without padding.
    EXPECT_EQ(fixtures::Stride(124, 24) * 100, section.GetPixelBytes());
    ASSERT_NE(nullptr, section.GetBitmap());
    EXPECT_EQ(1, section.Draw(target.dc, POINT{10, 5}));
    ExpectDrawn(target, 10, 5, 124, 100, 0, 0, 3);

    Target lower;
    // Left, top, width, height: the lower 50 rows. The struct keyword is needed because windows.h
    // declares a function of the same name, which hides the type.
    const struct FrameRect half = {0, 50, 124, 50};
    EXPECT_EQ(1, section.Draw(lower.dc, POINT{20, 30}, &half));
    ExpectDrawn(lower, 20, 30, 124, 50, 0, 50, 3);
    EXPECT_EQ(COLORONCOLOR, GetStretchBltMode(lower.dc));
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(SectionFixture, DrawWithoutAnImageIsRefused) {
    EXPECT_EQ(0, section.Draw(target.dc, POINT{0, 0}));
    ASSERT_EQ(1, ReadFrom("\\picture.dat", fixtures::PatternBitmap(4, 4)));
    section.Clear();
    EXPECT_EQ(nullptr, section.GetHeader());
    EXPECT_EQ(nullptr, section.GetBitmap());
    EXPECT_EQ(0, section.Draw(target.dc, POINT{0, 0}));
    // One line for the draw before any read and one for the draw after Clear; the successful read
    // between them adds none.
    EXPECT_EQ(Lines(2, "CDIBSection::Draw: No image to draw."), LogLines());
    ExpectDrawn(target, 0, 0, 0, 0, 0, 0, 0);
}

// The section's size comes from the header alone: it is made only once the file is
// known to hold that many pixel bytes, so a few damaged bytes cannot ask for a gigabyte.
TEST_F(SectionFixture, APixelArrayTheFileDoesNotHoldMakesNoSection) {
    // Rows of 24 bytes times 6 make 144 pixel bytes, of which 143 are left, so a length check that
    // is off by one would accept this file.
    Bytes cut = fixtures::PatternBitmap(8, 6, 5);
    cut.resize(cut.size() - 1);
    BitmapSpec huge;
    huge.width = 16384;
    huge.height = 16384;  // 768 MiB of pixels
    struct {
        const char* what;
        Bytes file;
    } const cases[] = {
        {"one byte short", cut},
        {"header alone asking for 768 MiB", fixtures::MakeBitmap(huge, Bytes())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove("log.txt");
        EXPECT_EQ(0, ReadFrom("\\short.dat", c.file));
        EXPECT_EQ(Lines{"CDIBSection::ReadSection: Bad bitmap image read."}, LogLines());
        EXPECT_EQ(nullptr, section.GetBitmap());
        EXPECT_EQ(nullptr, section.GetPixels());
    }
}

// Every way a file can be refused: the log lines and what the object keeps.
TEST_F(SectionFixture, BadFilesAreRefusedWithTheirMessage) {
    // Five pixels take 15 bytes, padded to 16, so three rows need 48. That is why most cases below
    // carry 48 pixel bytes: the array is long enough and the changed header field alone is the
    // reason for refusal.
    const Bytes good = fixtures::PatternBitmap(5, 3, 4);
    // Starts from a 5 x 3 header, lets the case change it, and adds pixelBytes bytes of filler.
    // The amount is given apart from the header, so a header can claim more or less than the file
    // holds.
    auto with = [](void (*change)(BitmapSpec&), size_t pixelBytes) {
        BitmapSpec spec;
        spec.width = 5;
        spec.height = 3;
        change(spec);
        return fixtures::MakeBitmap(spec, Bytes(pixelBytes, 0x22));
    };
    const std::string bad = "CDIBSection::ReadSection: ";
    struct {
        const char* what;
        Bytes file;
        Lines messages;
        bool keepsHeader;
    } const cases[] = {
        {"empty file", Bytes(), {bad + "Bad file read."}, false},
        {"ten bytes", Bytes(good.begin(), good.begin() + 10), {bad + "Bad file read."}, false},
        {"standard BMP signature", with([](BitmapSpec& s) { s.signature[1] = 'M'; }, 48),
         {bad + "Not the correct file type."}, false},
        {"compressed", with([](BitmapSpec& s) { s.compression = 1; }, 48),
         {bad + "Not an uncompressed format."}, true},
        {"OS/2 header", with([](BitmapSpec& s) { s.headerSize = 12; }, 48),
         {"CDIBSection::ComputeMetrics: Not a valid Windows bitmap -- probably an OS/2 bitmap",
          "", bad + "BITMAPINFOHEADER size problem."},
         true},
        {"7 bits", with([](BitmapSpec& s) { s.bitsPerPixel = 7; }, 48),
         {bad + "Not a 24-bit bitmap."}, true},
        {"1 bit", with([](BitmapSpec& s) { s.bitsPerPixel = 1; }, 48),
         {bad + "Not a 24-bit bitmap."}, true},
        {"8 bits with a colour table", with([](BitmapSpec& s) {
             // The offset skips a table of 256 four-byte entries after the 54 header bytes and
             // still lies inside the file, so it is the depth that is refused and not the offset.
             s.bitsPerPixel = 8;
             s.pixelOffset = 54 + 1024;
         }, 1024 + 48),
         {bad + "Not a 24-bit bitmap."}, true},
        {"32 bits", with([](BitmapSpec& s) { s.bitsPerPixel = 32; }, 80),
         {bad + "Not a 24-bit bitmap."}, true},
        {"two planes", with([](BitmapSpec& s) { s.planes = 2; }, 48),
         {bad + "Not a 24-bit bitmap."}, true},
        {"pixel offset inside the header", with([](BitmapSpec& s) { s.pixelOffset = 40; }, 48),
         {bad + "Bad pixel offset."}, false},
        {"pixel offset before the header", with([](BitmapSpec& s) { s.pixelOffset = 2; }, 48),
         {bad + "Bad pixel offset."}, false},
        {"negative pixel offset", with([](BitmapSpec& s) { s.pixelOffset = -100; }, 48),
         {bad + "Bad pixel offset."}, false},
        {"pixel offset past the end", with([](BitmapSpec& s) { s.pixelOffset = 54 + 49; }, 48),
         {bad + "Bad pixel offset."}, false},
        {"huge pixel offset", with([](BitmapSpec& s) { s.pixelOffset = 0x7FFFFFFF; }, 48),
         {bad + "Bad pixel offset."}, false},
        {"zero width", with([](BitmapSpec& s) { s.width = 0; }, 48), {bad + "Bad image size."},
         true},
        {"top-down height", with([](BitmapSpec& s) { s.height = -3; }, 48),
         {bad + "Bad image size."}, true},
        {"zero bits per pixel", with([](BitmapSpec& s) { s.bitsPerPixel = 0; }, 48),
         {bad + "Not a 24-bit bitmap."}, true},
        // 0x0AAAAAAB * 24 bits wraps to 8 in 32-bit arithmetic.
        {"row size overflowing", with([](BitmapSpec& s) {
             // The wrapped 8 bits would give rows of 4 bytes, and 8 rows only 32, which the 48
             // bytes present would satisfy. The size check has to work in wider arithmetic to
             // refuse this.
             s.width = 0x0AAAAAAB;
             s.height = 8;
         }, 48),
         {bad + "Bad image size."}, true},
        {"array size overflowing", with([](BitmapSpec& s) { s.height = 0x20000000; }, 48),
         {bad + "Bad image size."}, true},
        // Row bytes times height runs past 2^63; unchecked, its low 32 bits read 476.
        {"array size overflowing 64 bits", with([](BitmapSpec& s) {
             // A row is 3 * 2147467982 = 6442403946 bytes, padded to 6442403948. The file carries
             // exactly the 476 bytes of the wrapped product, so a truncated size would match it
             // perfectly.
             s.width = 2147467982;
             s.height = 1431670997;
         }, 476),
         {bad + "Bad image size."}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove("log.txt");
        EXPECT_EQ(0, ReadFrom("\\bad.dat", c.file));
        EXPECT_EQ(c.messages, LogLines());
        // The section is reused from case to case, so a false here after a case that kept its
        // header also shows that a failed read drops the older header.
        EXPECT_EQ(c.keepsHeader, section.GetHeader() != nullptr);
        EXPECT_EQ(nullptr, section.GetBitmap());
        // A half-loaded picture draws nothing; an empty one says so.
        std::remove("log.txt");
        // A result of 1 does not mean that pixels were drawn: with a header but no bitmap, Draw
        // returns 1, logs nothing and leaves the target alone.
        EXPECT_EQ(c.keepsHeader ? 1 : 0, section.Draw(target.dc, POINT{0, 0}));
        EXPECT_EQ(c.keepsHeader ? Lines() : Lines{"CDIBSection::Draw: No image to draw."},
                  LogLines());
    }
    // One check after the loop is enough, because the cases share the target and nothing repaints
    // it between them.
    ExpectDrawn(target, 0, 0, 0, 0, 0, 0, 0);
}

TEST_F(SectionFixture, ReadingAgainReplacesThePicture) {
    ASSERT_EQ(1, ReadFrom("\\first.dat", fixtures::PatternBitmap(30, 20, 1)));
    // No Clear in between. The second picture is smaller and has another seed, so pixels left from
    // the 30 x 20 one would show up either as wrong colours or outside the 12 x 7 area.
    ASSERT_EQ(1, ReadFrom("\\second.dat", fixtures::PatternBitmap(12, 7, 2)));
    EXPECT_EQ(12, section.GetHeader()->bmiHeader.biWidth);
    section.Draw(target.dc, POINT{3, 4});
    ExpectDrawn(target, 3, 4, 12, 7, 0, 0, 2);
}

// The upper and lower halves of a 20 x 20 picture. Both frame sets below point at this array, and
// their leading 2 has to agree with its length.
const struct FrameRect kFrames[] = {{0, 0, 20, 10}, {0, 10, 20, 10}};
const FrameSet kButton = {2, kFrames, "\\button.dat", 10001};
// No test creates this file, so loading the set has to fail.
const FrameSet kMissing = {2, kFrames, "\\no_button.dat", 0};

TEST_F(SectionFixture, FramedSectionLoadsItsFileAndDrawsOneFrame) {
    Make("\\button.dat", fixtures::PatternBitmap(20, 20, 7));
    CFramedDIBSection framed;
    framed.LoadFrames(nullptr);  // no frame set yet: nothing happens
    EXPECT_EQ(nullptr, framed.GetHeader());
    framed.SetFrameSet(&kButton);
    framed.LoadFrames(nullptr);
    // Frame 1 starts at row 10 of the picture, hence the source offset (0, 10) expected below.
    EXPECT_EQ(1, framed.DrawFrame(target.dc, 1, POINT{50, 60}));
    ExpectDrawn(target, 50, 60, 20, 10, 0, 10, 7);

    Target part;
    // Rows 5 to 14 cross the border between the frames at row 10, which shows that DrawPart
    // measures from the whole picture and not from a frame.
    const struct FrameRect middle = {5, 5, 10, 10};
    EXPECT_EQ(1, framed.DrawPart(part.dc, POINT{0, 0}, middle));
    ExpectDrawn(part, 0, 0, 10, 10, 5, 5, 7);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(SectionFixture, FramedSectionRefusesFramesItDoesNotHave) {
    Make("\\button.dat", fixtures::PatternBitmap(20, 20, 7));
    CFramedDIBSection framed;
    // Refused for want of a frame set; after loading, 2 is one past the last index and -1 lies
    // before the first.
    EXPECT_EQ(0, framed.DrawFrame(target.dc, 0, POINT{0, 0}));
    framed.SetFrameSet(&kButton);
    framed.LoadFrames(nullptr);
    EXPECT_EQ(0, framed.DrawFrame(target.dc, 2, POINT{0, 0}));
    EXPECT_EQ(0, framed.DrawFrame(target.dc, -1, POINT{0, 0}));
    ExpectDrawn(target, 0, 0, 0, 0, 0, 0, 0);
}

TEST_F(SectionFixture, FramedSectionWithAMissingFileLogsABadRead) {
    CFramedDIBSection framed;
    framed.SetFrameSet(&kMissing);
    framed.LoadFrames(nullptr);
    // Compared before the draw below, so that anything the draw may log is not part of it.
    EXPECT_EQ(Lines{"CDIBSection::ReadSection: Bad file read."}, LogLines());
    EXPECT_EQ(0, framed.DrawFrame(target.dc, 0, POINT{0, 0}));
}

}  // namespace
