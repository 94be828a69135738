// The grown-ups' picture as the content generator drew it: every face the dialog asks for,
// each cut from the picture where its button lies, a chosen face that stands out from the
// up one, the words strip continuing the picture, and the gear on About.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "game/GrownUpsLayout.h"
#include "support/ContentFiles.h"
#include "widgets/PictureDialog.h"

namespace {

using Picture = BmpPixels;
Picture Read(const std::string& name) { return ReadBmpPixels(ContentPath("res/" + name + ".bmp")); }

}  // namespace

TEST(GrownUpsPictures, TheExeHoldsThePictureAndEveryFaceAtItsButtonsSize) {
    HMODULE exe = LoadLibraryExA("..\\..\\Brixola2.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, exe);
    auto check = [&](const char* name, int width, int height) {
        SCOPED_TRACE(name);
        EXPECT_NE(nullptr, FindResourceA(exe, name, MAKEINTRESOURCEA(2)));  // RT_BITMAP
        const Picture p = Read(name);
        EXPECT_EQ(width, p.width);
        EXPECT_EQ(height, p.height);
    };
    check(grownUpsPicture, grownUpsWidth, grownUpsHeight);
    check(grownUpsWordsPicture, grownUpsWords.width, grownUpsWords.height);
    for (const GrownUpsButton& b : grownUpsButtons) {
        check(b.upFace, b.box.width, b.box.height);
        check(b.onFace, b.box.width, b.box.height);
    }
    // OK wears the About picture's faces.
    check(okButtonUp, grownUpsOk.width, grownUpsOk.height);
    FreeLibrary(exe);
}

TEST(GrownUpsPictures, FacesContinueThePictureAndTheChosenOneStandsOut) {
    const Picture picture = Read(grownUpsPicture);
    ASSERT_EQ(grownUpsWidth, picture.width);
    for (const GrownUpsButton& b : grownUpsButtons) {
        SCOPED_TRACE(b.upFace);
        const Picture up = Read(b.upFace), on = Read(b.onFace);
        ASSERT_EQ(b.box.width, up.width);
        ASSERT_EQ(b.box.width, on.width);
        const int right = b.box.width - 1, bottom = b.box.height - 1;
        for (const Picture* face : {&up, &on}) {
            EXPECT_EQ(picture.At(b.box.x, b.box.y), face->At(0, 0));
            EXPECT_EQ(picture.At(b.box.x + right, b.box.y + bottom), face->At(right, bottom));
        }
        int differ = 0;
        for (int y = 0; y < b.box.height; ++y)
            for (int x = 0; x < b.box.width; ++x) differ += up.At(x, y) != on.At(x, y);
        // Most of the face: pressed in, darker, ringed and ticked.
        EXPECT_GT(differ, b.box.width * b.box.height / 2);
    }
    const Picture ok = Read(okButtonUp);
    EXPECT_EQ(picture.At(grownUpsOk.x, grownUpsOk.y), ok.At(0, 0));
    EXPECT_EQ(picture.At(grownUpsOk.x + grownUpsOk.width - 1, grownUpsOk.y + grownUpsOk.height - 1),
              ok.At(grownUpsOk.width - 1, grownUpsOk.height - 1));
}

// The words strip is the picture's own paper and lines where it has no words: along its
// edges, which no word reaches, it is the picture beneath it pixel for pixel.
TEST(GrownUpsPictures, TheWordsStripContinuesThePictureAtItsEdges) {
    const Picture picture = Read(grownUpsPicture), words = Read(grownUpsWordsPicture);
    ASSERT_EQ(grownUpsWords.width, words.width);
    ASSERT_EQ(grownUpsWords.height, words.height);
    int lines = 0;
    for (int y = 0; y < words.height; ++y)
        for (int x : {0, 1, words.width - 2, words.width - 1}) {
            SCOPED_TRACE(::testing::Message() << x << ", " << y);
            EXPECT_EQ(picture.At(grownUpsWords.x + x, grownUpsWords.y + y), words.At(x, y));
            lines += x == 0 && words.At(x, y) != words.At(0, 0);
        }
    // The lines between the rows cross it.
    EXPECT_GE(lines, GrownUpsRowCount - 1);
}

TEST(GrownUpsPictures, AboutShowsTheGearWhereTheGameLooksForIt) {
    const Picture about = Read(aboutPicture);
    ASSERT_EQ(aboutPictureSize, about.width);
    const uint32_t paper = about.At(aboutGear.x - 6, aboutGear.y + aboutGear.height / 2);
    int drawn = 0, outside = 0;
    for (int y = aboutGear.y - 6; y < aboutGear.y + aboutGear.height + 6; ++y)
        for (int x = aboutGear.x - 6; x < aboutGear.x + aboutGear.width + 6; ++x) {
            const bool inside = aboutGear.Contains(x, y);
            if (about.At(x, y) == paper) continue;
            (inside ? drawn : outside) += 1;
        }
    EXPECT_GT(drawn, aboutGear.width * aboutGear.height / 3);
    EXPECT_EQ(0, outside);
}
