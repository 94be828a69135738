// The dialog pictures in every language the game speaks: each in the exe under its
// language's tag, and each translation's words inside the boxes the pictures keep for them.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/FreshStartLayout.h"
#include "support/ContentFiles.h"
#include "widgets/PictureDialog.h"

namespace {

struct Tongue {
    const char* code;  // the generator's folder; "en" is the top folder
    LANGID tag;        // a translation's primary language alone; US English, the fallback
};
// English must stay first: the pixel comparison takes entry 0 as its reference picture.
const Tongue kLanguages[] = {{"en", 0x0409}, {"fr", 0x0C}, {"de", 0x07}, {"es", 0x0A}, {"it", 0x10},
                             {"pt", 0x16},   {"nl", 0x13}, {"pl", 0x15}, {"tr", 0x1F}, {"ru", 0x19}};
const char* const kPictures[] = {aboutPicture, directionsPicture, endingPicture, sleepyWords, freshStartPicture,
                                 grownUpsWordsPicture};
// The generator's name for each picture in its fit report.
const char* ReportName(const char* picture) {
    // Compares addresses, not characters, so it works for the very constants listed in kPictures
    // and not for another string with the same text. A picture added there without a branch here
    // would be taken for "ending".
    return picture == aboutPicture        ? "about"
           : picture == directionsPicture ? "directions"
           : picture == sleepyWords       ? "sleepy"
           : picture == freshStartPicture ? "fresh"
           : picture == grownUpsWordsPicture ? "grownups"
                                          : "ending";
}

std::string PictureFile(const Tongue& language, const char* picture) {
    // English pictures lie directly in res and the others in a folder named after their code, so
    // "fr" leads to res/fr/.
    const std::string folder = std::string(language.code) == "en" ? "" : std::string(language.code) + "/";
    return ContentPath("res/" + folder + picture + ".bmp");
}

using Pixels = BmpPixels;
Pixels ReadPicture(const std::string& path) { return ReadBmpPixels(path); }

// One line of the generator's report: one text of one picture in one language. left, top, right
// and bottom bound its ink in the picture's own pixel coordinates, as the pixel comparison below
// uses them.
struct Fit {
    std::string language, picture, text;
    double size, nominal, inkWidth, box, left, top, right, bottom;
    int lines, maxLines;
};

std::vector<Fit> ReadFits() {
    std::vector<Fit> fits;
    // A file that cannot be opened yields an empty list, which the fit test catches by asking for
    // more than zero English texts.
    std::ifstream in(ContentPath("res/text-fit.txt"));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Fit f;
        std::getline(fields, f.language, '\t');
        std::getline(fields, f.picture, '\t');
        // These reads skip the whitespace between the numbers but leave the separator after the
        // last one. ignore(1) drops it, so that the text, which may contain spaces, is read to the
        // end of the line without it.
        fields >> f.size >> f.nominal >> f.lines >> f.maxLines >> f.inkWidth >> f.box >> f.left >> f.top >>
            f.right >> f.bottom;
        fields.ignore(1);
        std::getline(fields, f.text);
        fits.push_back(f);
    }
    return fits;
}

TEST(DialogLanguages, TheExeHoldsEveryPictureUnderEveryLanguagesTag) {
    // Loaded as data only: its resources can be read, but none of its code runs.
    HMODULE exe = LoadLibraryExA("..\\..\\Brixola2.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, exe);
    for (const Tongue& language : kLanguages)
        for (const char* picture : kPictures) {
            SCOPED_TRACE(std::string(language.code) + " " + picture);
            HRSRC found = FindResourceExA(exe, MAKEINTRESOURCEA(2), picture, language.tag);  // RT_BITMAP
            ASSERT_NE(nullptr, found);
            // A bitmap resource is its file without the 14-byte file header.
            const Bytes file = ReadFileBytes(PictureFile(language, picture));
            ASSERT_GT(file.size(), 14u);
            // The sizes must agree before the bytes are compared, since std::equal reads as many
            // bytes from the resource as the file supplies.
            ASSERT_EQ(file.size() - 14, SizeofResource(exe, found));
            // The pointer leads into the loaded module, so it is valid only until FreeLibrary and
            // is not freed by itself.
            const unsigned char* held = static_cast<const unsigned char*>(LockResource(LoadResource(exe, found)));
            EXPECT_TRUE(std::equal(file.begin() + 14, file.end(), held));
        }
    FreeLibrary(exe);
}

TEST(DialogLanguages, EveryTextFitsItsBoxAtAReadableSize) {
    const std::vector<Fit> fits = ReadFits();
    std::map<std::string, int> texts;
    for (const Fit& f : fits) {
        SCOPED_TRACE(f.language + " " + f.picture + ": " + f.text);
        ++texts[f.language];
        EXPECT_LE(f.inkWidth, f.box);
        EXPECT_LE(f.lines, f.maxLines);
        // A text may be shrunk to fit, but to no less than 70 percent: a nominal size of 20 allows
        // 14 and not 13.
        EXPECT_GE(f.size, 0.7 * f.nominal);
        EXPECT_FALSE(f.text.empty());
    }
    // A language absent from the report counts as 0 through operator[], so it fails against the
    // English count. The check after this one rules out that both are 0.
    for (const Tongue& language : kLanguages) EXPECT_EQ(texts["en"], texts[language.code]) << language.code;
    EXPECT_GT(texts["en"], 0);
}

// A translation changes nothing but its words: every pixel where a picture differs from
// the English one lies where either of them put its ink.
TEST(DialogLanguages, TranslationsChangeOnlyWhereTheirWordsAre) {
    const std::vector<Fit> fits = ReadFits();
    for (const char* picture : kPictures) {
        const Pixels english = ReadPicture(PictureFile(kLanguages[0], picture));
        // With a width of 0 the loops below would compare nothing.
        ASSERT_GT(english.width, 0) << picture;
        for (const Tongue& language : kLanguages) {
            if (std::string(language.code) == "en") continue;
            SCOPED_TRACE(std::string(language.code) + " " + picture);
            const Pixels translated = ReadPicture(PictureFile(language, picture));
            ASSERT_EQ(english.width, translated.width);
            ASSERT_EQ(english.height, translated.height);
            // Tells whether a pixel lies in the ink box of a text, in English or in this
            // translation. English counts too, because a pixel also changes where an English word
            // stood and the translation has only background. The boxes are widened by 2, so one
            // with left at 10 starts at x = 8.
            auto inked = [&](int x, int y) {
                for (const Fit& f : fits) {
                    if (f.picture != ReportName(picture) || (f.language != "en" && f.language != language.code))
                        continue;
                    // Antialiasing reaches a pixel past the ink's box.
                    if (x >= f.left - 2 && x <= f.right + 2 && y >= f.top - 2 && y <= f.bottom + 2) return true;
                }
                return false;
            };
            int changed = 0, stray = 0;
            for (int y = 0; y < english.height; ++y)
                for (int x = 0; x < english.width; ++x)
                    if (english.At(x, y) != translated.At(x, y)) {
                        ++changed;
                        // Adds 1 for a changed pixel outside every such box; counting them keeps a
                        // misplaced drawing from reporting one failure per pixel.
                        stray += !inked(x, y);
                    }
            EXPECT_EQ(0, stray);
            // A translation identical to the English picture has no stray pixels either, so at
            // least one difference is required.
            EXPECT_GT(changed, 0) << "the words are the English ones";
        }
    }
}

}  // namespace
