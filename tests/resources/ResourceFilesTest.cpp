// The generated resource inputs (sounds, dialog pictures, cursors, icon) and the exe that
// carries them.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <string>
#include <vector>

#include "anim/CCelebration.h"
#include "app/CCursorSet.h"
#include "game/CSoundEffects.h"
#include "support/ContentFiles.h"
#include "widgets/PictureDialog.h"

namespace {

// The names the game asks for: its sound table, its dialogs' pictures and faces and its
// cursors.
std::vector<const char*> SoundNames() {
    std::vector<const char*> names;
    for (int kind = 0; kind < SoundKindCount; ++kind) names.push_back(CSoundEffects::ResourceName(kind));
    names.push_back(CSoundEffects::fanfareName);
    return names;
}
const char* const dialogBitmaps[] = {aboutPicture, directionsPicture, endingPicture, okButtonUp,
                                     okButtonDown, quitButtonUp,      quitButtonDown};

struct Wave {
    int rate = 0;
    std::vector<int> samples;
    std::string problem;
};

Wave ReadWave(const std::string& name) {
    Wave w;
    const Bytes b = ReadFileBytes(ContentPath("res/" + name + ".wav"));
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 16) != "WAVEfmt ") {
        w.problem = "not a wave file";
        return w;
    }
    if (Le32(b, 4) != b.size() - 8) w.problem = "RIFF size";
    else if (Le32(b, 16) != 16 || Le16(b, 20) != 1) w.problem = "not PCM";
    else if (Le16(b, 22) != 1 || Le16(b, 34) != 16 || Le16(b, 32) != 2) w.problem = "not 16-bit mono";
    else if (std::string(b.begin() + 36, b.begin() + 40) != "data" || Le32(b, 40) != b.size() - 44)
        w.problem = "data chunk";
    if (!w.problem.empty()) return w;
    w.rate = int(Le32(b, 24));
    for (size_t i = 44; i + 1 < b.size(); i += 2) w.samples.push_back(int16_t(Le16(b, i)));
    return w;
}

// A note's pitch from how often the wave crosses zero over its loud start.
double Pitch(const Wave& w) {
    const size_t n = std::min(w.samples.size(), size_t(w.rate / 5));
    int crossings = 0;
    for (size_t i = 1; i < n; ++i) crossings += (w.samples[i - 1] < 0) != (w.samples[i] < 0);
    return crossings * w.rate / (2.0 * n);
}

}  // namespace

TEST(ResourceFiles, SoundsAreShortAudible16BitPcm) {
    for (const char* name : SoundNames()) {
        SCOPED_TRACE(name);
        const Wave w = ReadWave(name);
        ASSERT_EQ("", w.problem);
        EXPECT_GE(w.rate, 11025);
        const double seconds = double(w.samples.size()) / w.rate;
        EXPECT_GT(seconds, 0.05);
        EXPECT_LT(seconds, 1.5);
        int peak = 0;
        for (int s : w.samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 8000);
        // Faded in and out: no click at either end.
        EXPECT_LT(std::abs(w.samples.front()), 500);
        EXPECT_LT(std::abs(w.samples.back()), 500);
    }
}

TEST(ResourceFiles, PlaceSoundsAreTwentyRisingNotes) {
    double previous = 0;
    for (int k = 1; k <= 20; ++k) {
        const Wave w = ReadWave(CSoundEffects::ResourceName(SoundPlaceFirst + k - 1));
        ASSERT_EQ("", w.problem);
        const double pitch = Pitch(w);
        EXPECT_GT(pitch, previous * 1.04) << "Place" << k;  // at least a semitone apart
        previous = pitch;
    }
    EXPECT_GT(previous, 500);
}

TEST(ResourceFiles, DialogPicturesHaveTheirSizes) {
    const struct {
        const char* name;
        int width, height;
    } pictures[] = {{aboutPicture, 360, 360}, {directionsPicture, 360, 360},
                    {endingPicture, 1024, 768}, {okButtonUp, 128, 50},
                    {okButtonDown, 128, 50}, {quitButtonUp, 124, 52}, {quitButtonDown, 124, 52}};
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        const Bytes b = ReadFileBytes(ContentPath(std::string("res/") + p.name + ".bmp"));
        ASSERT_GE(b.size(), 54u);
        EXPECT_EQ('B', b[0]);
        EXPECT_EQ('M', b[1]);
        EXPECT_EQ(54u, Le32(b, 10));
        EXPECT_EQ(24u, Le16(b, 28));
        EXPECT_EQ(uint32_t(p.width), Le32(b, 18));
        EXPECT_EQ(uint32_t(p.height), Le32(b, 22));
        EXPECT_EQ(54u + ((3u * p.width + 3) & ~3u) * p.height, b.size());
        // Drawn with block copies: no pixel may look like the sprites' transparent colour.
        int keyed = 0;
        const size_t stride = (3u * p.width + 3) & ~3u;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const size_t at = 54 + stride * y + 3 * x;
                keyed += b[at] == 0xFF && b[at + 1] == 0 && b[at + 2] == 0xFF;
            }
        EXPECT_EQ(0, keyed);
    }
}

// The button faces are drawn over the dialog picture where the button sits, so the
// button's corners continue the picture around it.
TEST(ResourceFiles, DialogButtonsBlendWithTheirDialogs) {
    auto pixel = [](const Bytes& b, int x, int y) {
        const int w = int(Le32(b, 18)), h = int(Le32(b, 22));
        const size_t stride = (3 * size_t(w) + 3) & ~size_t(3);
        const size_t at = 54 + stride * (h - 1 - y) + 3 * x;
        return uint32_t(b[at]) | b[at + 1] << 8 | b[at + 2] << 16;
    };
    const struct {
        const char* dialog;
        const char* button;
        int x, y, w, h;
    } cases[] = {{aboutPicture, okButtonUp, 114, 296, 128, 50},
                 {directionsPicture, okButtonDown, 114, 296, 128, 50},
                 {endingPicture, quitButtonUp, 450, 696, 124, 52}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const Bytes dialog = ReadFileBytes(ContentPath(std::string("res/") + c.dialog + ".bmp"));
        const Bytes button = ReadFileBytes(ContentPath(std::string("res/") + c.button + ".bmp"));
        ASSERT_FALSE(dialog.empty());
        ASSERT_FALSE(button.empty());
        EXPECT_EQ(pixel(dialog, c.x, c.y), pixel(button, 0, 0));
        EXPECT_EQ(pixel(dialog, c.x + c.w - 1, c.y + c.h - 1), pixel(button, c.w - 1, c.h - 1));
    }
}

TEST(ResourceFiles, CursorsAndIconHaveTheirShapes) {
    const struct {
        std::string file;
        int type, count, firstSize;
    } files[] = {{std::string(CCursorSet::resourceNames[CCursorSet::Arrow]) + ".cur", 2, 1, 32},
                 {std::string(CCursorSet::resourceNames[CCursorSet::Hand]) + ".cur", 2, 1, 32},
                 {std::string(CCursorSet::resourceNames[CCursorSet::SecondHand]) + ".cur", 2, 1, 32},
                 {"Brixola2.ico", 1, 2, 16}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        const Bytes b = ReadFileBytes(ContentPath("res/" + f.file));
        ASSERT_GE(b.size(), 22u);
        EXPECT_EQ(0u, Le16(b, 0));
        EXPECT_EQ(uint32_t(f.type), Le16(b, 2));
        ASSERT_EQ(uint32_t(f.count), Le16(b, 4));
        EXPECT_EQ(f.firstSize, b[6]);
        if (f.count == 2) {
            EXPECT_EQ(32, b[6 + 16]);
        }
        if (f.type == 2) {
            const unsigned hotX = Le16(b, 10), hotY = Le16(b, 12);
            EXPECT_LT(hotX, 32u);
            EXPECT_LT(hotY, 32u);
            if (f.file.rfind(CCursorSet::resourceNames[CCursorSet::Arrow], 0) == 0) {
                EXPECT_LE(hotX, 2u);  // at the tip
                EXPECT_LE(hotY, 2u);
            } else {
                EXPECT_GE(hotX, 8u);  // in the palm
                EXPECT_GE(hotY, 8u);
            }
        }
    }
}

// The sparkles of a finished page: three kinds in rows, four frames of a twinkle in
// columns, each a shape alone in its cell, growing from the first frame to the second.
TEST(ResourceFiles, SparkleSheetHasAShapeInEveryCellAndKeyAroundIt) {
    const B2Image sheet = ReadB2(ContentPath(std::string("res/") + CCelebration::sheetResource + ".dat"));
    ASSERT_EQ("", sheet.problem);
    ASSERT_EQ(4 * 32, sheet.width);
    ASSERT_EQ(3 * 32, sheet.height);
    for (int kind = 0; kind < 3; ++kind) {
        int previous = 0;
        for (int frame = 0; frame < 4; ++frame) {
            SCOPED_TRACE(::testing::Message() << "kind " << kind << " frame " << frame);
            int opaque = 0, onEdge = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    const bool on = sheet.Opaque(32 * frame + x, 32 * kind + y);
                    opaque += on;
                    onEdge += on && (x == 0 || y == 0 || x == 31 || y == 31);
                }
            EXPECT_GT(opaque, 20);
            EXPECT_EQ(0, onEdge);  // a neighbour's pixels never show in a cell
            if (frame == 1) {
                EXPECT_GT(opaque, 2 * previous);
            }
            previous = opaque;
        }
    }
}

// The exe carries every resource the game asks for by name.
TEST(ResourceFiles, ExeHoldsEveryNamedResource) {
    HMODULE exe = LoadLibraryExA("..\\..\\Brixola2.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, exe);
    for (const char* name : SoundNames()) EXPECT_NE(nullptr, FindResourceA(exe, name, "WAVE")) << name;
    for (const char* name : dialogBitmaps)
        EXPECT_NE(nullptr, FindResourceA(exe, name, MAKEINTRESOURCEA(2))) << name;  // RT_BITMAP
    for (const char* name : CCursorSet::resourceNames)
        EXPECT_NE(nullptr, FindResourceA(exe, name, MAKEINTRESOURCEA(12))) << name;  // RT_GROUP_CURSOR
    EXPECT_NE(nullptr, FindResourceA(exe, MAKEINTRESOURCEA(100), MAKEINTRESOURCEA(14)));  // RT_GROUP_ICON
    EXPECT_NE(nullptr, FindResourceA(exe, CCelebration::sheetResource, MAKEINTRESOURCEA(10)));  // RT_RCDATA
    FreeLibrary(exe);
}
