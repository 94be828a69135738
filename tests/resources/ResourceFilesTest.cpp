// The generated resource inputs (sounds, dialog pictures, cursors, icon) and the exe that
// carries them.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "anim/CCelebration.h"
#include "app/CCursorSet.h"
#include "game/CSoundEffects.h"
#include "game/FreshStartLayout.h"
#include "game/SleepyLayout.h"
#include "game/ids/DialogLayout.h"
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
const char* const dialogBitmaps[] = {aboutPicture, directionsPicture, endingPicture, sleepyPicture,
                                     okButtonUp,   okButtonDown,      quitButtonUp,  quitButtonDown,
                                     freshStartPicture, yesButtonUp, yesButtonDown, noButtonUp,
                                     noButtonDown};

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

namespace {

// The level of a whole sound, in dB of full scale.
double RmsDbfs(const std::vector<int>& samples) {
    double sum = 0;
    for (int s : samples) sum += double(s) * s;
    return 10 * std::log10(sum / std::max<size_t>(1, samples.size()) / (32768.0 * 32768.0));
}

// A sample on a rail of 16-bit PCM: the wave was cut off there.
bool Clips(const std::vector<int>& samples) {
    for (int s : samples)
        if (s >= 32767 || s <= -32767) return true;
    return false;
}

std::vector<int> Sine(double amplitude) {
    std::vector<int> w;
    for (int i = 0; i < 11025; ++i) w.push_back(int(std::lround(amplitude * std::sin(2 * 3.14159265358979 * 441 * i / 11025.0))));
    return w;
}

}  // namespace

TEST(ResourceFiles, TheLevelMeasuresKnowAFullSineAHalfSquareAndAClippedWave) {
    EXPECT_NEAR(-3.01, RmsDbfs(Sine(32767)), 0.02);
    EXPECT_NEAR(-6.02, RmsDbfs(std::vector<int>(1000, 16384)), 0.02);
    EXPECT_FALSE(Clips(Sine(0.95 * 32767)));
    std::vector<int> clipped = Sine(0.95 * 32767);
    for (int& s : clipped) s = std::max(-32768, std::min(32767, s * 2));
    EXPECT_TRUE(Clips(clipped));
}

// A child hears the page finished across a room: the fanfare is at least 3 dB louder
// than the loudest place sound, and not by cutting it off at full scale.
TEST(ResourceFiles, TheFanfareIsLouderThanEveryPlaceSoundWithoutClipping) {
    const Wave fanfare = ReadWave(CSoundEffects::fanfareName);
    ASSERT_EQ("", fanfare.problem);
    double loudestPlace = -100;
    for (int kind = SoundPlaceFirst; kind <= SoundPlaceLast; ++kind) {
        const Wave w = ReadWave(CSoundEffects::ResourceName(kind));
        ASSERT_EQ("", w.problem);
        loudestPlace = std::max(loudestPlace, RmsDbfs(w.samples));
    }
    EXPECT_GE(RmsDbfs(fanfare.samples), loudestPlace + 3.0);
    EXPECT_FALSE(Clips(fanfare.samples));
}

TEST(ResourceFiles, DialogPicturesHaveTheirSizes) {
    const struct {
        const char* name;
        int width, height;
    } pictures[] = {{aboutPicture, okDialogPlace.width, okDialogPlace.height},
                    {directionsPicture, okDialogPlace.width, okDialogPlace.height},
                    {endingPicture, quitDialogPlace.width, quitDialogPlace.height},
                    {sleepyPicture, sleepyPictureSize, sleepyPictureSize},
                    {sleepyWords, sleepyWordsWidth, sleepyWordsHeight},
                    {okButtonUp, okDialogPlace.buttonWidth, okDialogPlace.buttonHeight},
                    {okButtonDown, okDialogPlace.buttonWidth, okDialogPlace.buttonHeight},
                    {quitButtonUp, quitDialogPlace.buttonWidth, quitDialogPlace.buttonHeight},
                    {quitButtonDown, quitDialogPlace.buttonWidth, quitDialogPlace.buttonHeight},
                    {freshStartPicture, freshStartPictureSize, freshStartPictureSize},
                    {yesButtonUp, freshStartYes.width, freshStartYes.height},
                    {yesButtonDown, freshStartYes.width, freshStartYes.height},
                    {noButtonUp, freshStartNo.width, freshStartNo.height},
                    {noButtonDown, freshStartNo.width, freshStartNo.height}};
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
namespace {

// A pixel of a .bmp file's bytes, (0, 0) at the top left.
uint32_t BmpPixel(const Bytes& b, int x, int y) {
    const int w = int(Le32(b, 18)), h = int(Le32(b, 22));
    const size_t stride = (3 * size_t(w) + 3) & ~size_t(3);
    const size_t at = 54 + stride * (h - 1 - y) + 3 * x;
    return uint32_t(b[at]) | b[at + 1] << 8 | b[at + 2] << 16;
}

}  // namespace

TEST(ResourceFiles, DialogButtonsBlendWithTheirDialogs) {
    auto pixel = BmpPixel;
    const struct {
        const char* dialog;
        const char* button;
        const DialogPlace& place;
    } cases[] = {{aboutPicture, okButtonUp, okDialogPlace},
                 {directionsPicture, okButtonDown, okDialogPlace},
                 {endingPicture, quitButtonUp, quitDialogPlace}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const DialogPlace& p = c.place;
        const Bytes dialog = ReadFileBytes(ContentPath(std::string("res/") + c.dialog + ".bmp"));
        const Bytes button = ReadFileBytes(ContentPath(std::string("res/") + c.button + ".bmp"));
        ASSERT_FALSE(dialog.empty());
        ASSERT_FALSE(button.empty());
        EXPECT_EQ(pixel(dialog, p.buttonX, p.buttonY), pixel(button, 0, 0));
        EXPECT_EQ(pixel(dialog, p.buttonX + p.buttonWidth - 1, p.buttonY + p.buttonHeight - 1),
                  pixel(button, p.buttonWidth - 1, p.buttonHeight - 1));
    }
}

// The yes and no buttons lie where the fresh start's picture draws them: each raised face
// is, pixel for pixel, the picture under its place, and the pushed one differs from it.
TEST(ResourceFiles, TheFreshStartsButtonsAreThePictureWhereTheyLie) {
    const Bytes picture = ReadFileBytes(ContentPath(std::string("res/") + freshStartPicture + ".bmp"));
    ASSERT_GE(picture.size(), 54u);
    const struct {
        const char *up, *down;
        PicturePlace at;
    } buttons[] = {{yesButtonUp, yesButtonDown, freshStartYes}, {noButtonUp, noButtonDown, freshStartNo}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.up);
        const Bytes up = ReadFileBytes(ContentPath(std::string("res/") + b.up + ".bmp"));
        const Bytes down = ReadFileBytes(ContentPath(std::string("res/") + b.down + ".bmp"));
        ASSERT_GE(up.size(), 54u);
        ASSERT_EQ(up.size(), down.size());
        int differ = 0, pushed = 0;
        for (int y = 0; y < b.at.height; ++y)
            for (int x = 0; x < b.at.width; ++x) {
                differ += BmpPixel(up, x, y) != BmpPixel(picture, b.at.x + x, b.at.y + y);
                pushed += BmpPixel(down, x, y) != BmpPixel(up, x, y);
            }
        EXPECT_EQ(0, differ);
        EXPECT_GT(pushed, 0);
    }
}

// Bedtime's words strip is laid on the night scene where the scene leaves plain paper:
// every scene pixel under the strip is the strip's own paper, so no edge shows.
TEST(ResourceFiles, TheSleepyWordsLieOnPlainPaperBelowTheScene) {
    const Bytes scene = ReadFileBytes(ContentPath(std::string("res/") + sleepyPicture + ".bmp"));
    const Bytes words = ReadFileBytes(ContentPath(std::string("res/") + sleepyWords + ".bmp"));
    ASSERT_GE(scene.size(), 54u);
    ASSERT_GE(words.size(), 54u);
    ASSERT_EQ(uint32_t(sleepyPictureSize), Le32(scene, 18));
    ASSERT_EQ(uint32_t(sleepyWordsWidth), Le32(words, 18));
    const uint32_t paper = BmpPixel(words, 0, 0);
    EXPECT_EQ(paper, BmpPixel(words, sleepyWordsWidth - 1, sleepyWordsHeight - 1));
    int other = 0;
    for (int y = sleepyWordsY; y < sleepyWordsY + sleepyWordsHeight; ++y)
        for (int x = sleepyWordsX; x < sleepyWordsX + sleepyWordsWidth; ++x) other += BmpPixel(scene, x, y) != paper;
    EXPECT_EQ(0, other);
    // And the scene itself is above the strip: night sky, not paper, just over it.
    EXPECT_NE(paper, BmpPixel(scene, sleepyPictureSize / 2, sleepyWordsY - 20));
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

// The stars and the confetti of a finished page: kinds in rows, frames in columns, each
// a shape alone in its cell, growing from the first frame to the second.
TEST(ResourceFiles, CelebrationSheetsHaveAShapeInEveryCellAndKeyAroundIt) {
    const struct {
        const char* name;
        int rows, columns, cell;
    } sheets[] = {{CCelebration::sheetResource, CCelebration::kStarKinds, CCelebration::kStarFrames, 96},
                  {CCelebration::confettiResource, CCelebration::kConfettiColours, CCelebration::kConfettiFrames, 32}};
    for (const auto& s : sheets) {
        const B2Image sheet = ReadB2(ContentPath(std::string("res/") + s.name + ".dat"));
        ASSERT_EQ("", sheet.problem);
        ASSERT_EQ(s.columns * s.cell, sheet.width);
        ASSERT_EQ(s.rows * s.cell, sheet.height);
        for (int row = 0; row < s.rows; ++row) {
            for (int column = 0; column < s.columns; ++column) {
                SCOPED_TRACE(::testing::Message() << s.name << " row " << row << " column " << column);
                int opaque = 0, onEdge = 0;
                for (int y = 0; y < s.cell; ++y)
                    for (int x = 0; x < s.cell; ++x) {
                        const bool on = sheet.Opaque(s.cell * column + x, s.cell * row + y);
                        opaque += on;
                        onEdge += on && (x == 0 || y == 0 || x == s.cell - 1 || y == s.cell - 1);
                    }
                EXPECT_GT(opaque, s.cell * s.cell / 8);
                EXPECT_EQ(0, onEdge);  // a neighbour's pixels never show in a cell
            }
        }
    }
}

namespace {

struct Box {
    int left, top, right, bottom;
};

// The smallest box around the opaque pixels of a cell.
Box OpaqueBox(const B2Image& image, const Box& cell) {
    Box b{cell.right, cell.bottom, cell.left, cell.top};
    for (int y = cell.top; y < cell.bottom; ++y)
        for (int x = cell.left; x < cell.right; ++x)
            if (image.Opaque(x, y)) b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x + 1), std::max(b.bottom, y + 1)};
    return b;
}

double Luminance(uint32_t rgb) {
    auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb >> 16 & 0xFF) + 0.7152 * linear(rgb >> 8 & 0xFF) + 0.0722 * linear(rgb & 0xFF);
}

// How well a shape shows on the worst picture it may lie on: along its edge, the
// darkest and the lightest of its pixels near each edge pixel are set against a
// background of any tone, which is then at least this contrast (1 to 21) from one of
// them. A shape of one colour scores at most the square root of that colour's
// contrast with white or black; a dark ring around a white one scores almost 4.
double WorstContrastOnAnyPicture(const B2Image& image, const Box& cell, int reach) {
    double worst = 21;
    for (int y = cell.top; y < cell.bottom; ++y)
        for (int x = cell.left; x < cell.right; ++x) {
            if (!image.Opaque(x, y)) continue;
            const bool edge = x == cell.left || y == cell.top || x == cell.right - 1 || y == cell.bottom - 1 ||
                              !image.Opaque(x - 1, y) || !image.Opaque(x + 1, y) || !image.Opaque(x, y - 1) ||
                              !image.Opaque(x, y + 1);
            if (!edge) continue;
            double dark = 1, light = 0;
            for (int v = std::max(cell.top, y - reach); v <= std::min(cell.bottom - 1, y + reach); ++v)
                for (int u = std::max(cell.left, x - reach); u <= std::min(cell.right - 1, x + reach); ++u)
                    if (image.Opaque(u, v)) {
                        const double l = Luminance(image.At(u, v));
                        dark = std::min(dark, l);
                        light = std::max(light, l);
                    }
            // The worst background lies where it is as far from the light as from the dark.
            worst = std::min(worst, std::sqrt((light + 0.05) / (dark + 0.05)));
        }
    return worst;
}

// A 24 x 24 image: a disc of `fill` ringed by `rings` (from the outside in, 2 px each).
B2Image RingedDisc(uint32_t fill, std::vector<uint32_t> rings) {
    B2Image image;
    image.width = image.height = 24;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const double d = std::hypot(x - 11.5, y - 11.5);
            const int ring = static_cast<int>((10 - d) / 2);
            image.pixels.push_back(d > 10 ? 0xFF00FF : (ring < int(rings.size()) ? rings[ring] : fill));
        }
    return image;
}

}  // namespace

TEST(ResourceFiles, TheRingMeasureTellsAShapeThatVanishesOnSomePicture) {
    const struct {
        const char* what;
        B2Image image;
        bool showsOnAny;
    } cases[] = {
        {"a red star alone, as on a red bird", RingedDisc(0xF25C54, {}), false},
        {"red with a dark rim only, as on a dark wood", RingedDisc(0xF25C54, {0x24163A}), false},
        {"white with a light blue rim, as on a white cloud", RingedDisc(0xFFFFFF, {0x4A90C8}), false},
        {"red in a white ring in a dark ring", RingedDisc(0xF25C54, {0x24163A, 0xFFFFFF}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.showsOnAny, WorstContrastOnAnyPicture(c.image, Box{0, 0, 24, 24}, 4) >= 3.0);
    }
}

// Every star and every flake shows on any picture: on a red bird, a dark night or a
// white cloud alike. The stars are at least 64 pixels across in every frame.
TEST(ResourceFiles, EveryStarAndFlakeIsRingedSoItShowsOnAnyPicture) {
    const struct {
        const char* name;
        int rows, columns, cell, smallest;
    } sheets[] = {{CCelebration::sheetResource, CCelebration::kStarKinds, CCelebration::kStarFrames, 96, 64},
                  {CCelebration::confettiResource, CCelebration::kConfettiColours, CCelebration::kConfettiFrames, 32, 12}};
    for (const auto& s : sheets) {
        const B2Image sheet = ReadB2(ContentPath(std::string("res/") + s.name + ".dat"));
        ASSERT_EQ("", sheet.problem);
        ASSERT_EQ(s.rows * s.cell, sheet.height);
        for (int row = 0; row < s.rows; ++row)
            for (int column = 0; column < s.columns; ++column) {
                SCOPED_TRACE(::testing::Message() << s.name << " row " << row << " column " << column);
                const Box cell{column * s.cell, row * s.cell, (column + 1) * s.cell, (row + 1) * s.cell};
                EXPECT_GE(WorstContrastOnAnyPicture(sheet, cell, 4), 3.0);
                const Box shape = OpaqueBox(sheet, cell);
                EXPECT_GE(shape.right - shape.left, s.smallest);
                EXPECT_GE(shape.bottom - shape.top, s.smallest);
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
    EXPECT_NE(nullptr, FindResourceA(exe, CCelebration::confettiResource, MAKEINTRESOURCEA(10)));
    FreeLibrary(exe);
}
