/*
 * Checks a single CSprite: its starting state, point tests, notifications, drawing, loading of
 * pictures and its saved record. Most tests share one 4 x 3 sample whose magenta pixels count as
 * transparent, and compare a drawn board as rows of letters through kLegend. Observers are
 * recorders, so a test sees which changes are reported and with which rectangles, and which stay
 * quiet. The fixtures build on one another: SpriteTest captures the current directory, DrawTest
 * adds a grey board, and LoadTest and SaveTest remove their files before and after each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "persistence/CFile.h"
#include "persistence/Paths.h"
#include "persistence/TextError.h"
#include "sprites/CSprite.h"
#include "sprites/SpriteFixtures.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

namespace {

// Lets a test choose a colour key other than magenta.
struct KeyedSprite : CSprite {
    using CSprite::CSprite;
    void SetKey(int32_t key) { transparentColor = key; }
    int32_t Key() const { return transparentColor; }
};

// A 4 x 3 picture:   R G B M     (M magenta)
//                    G M R B
//                    B R G R
void PaintSample(CDIBImage& image) {
    // Indexed as rows[y][x], top row first. No two rows are alike and none reads the same
    // backwards, so a flipped or shifted picture cannot pass for the right one.
    const int32_t rows[3][4] = {{kRed, kGreen, kBlue, kMagenta},
                                {kGreen, kMagenta, kRed, kBlue},
                                {kBlue, kRed, kGreen, kRed}};
    image.Create(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) PutPixel(image, x, y, rows[y][x]);
}

// Picture shows a colour that is not listed here as '?', so a wrongly blended or misplaced byte
// fails the comparison.
const std::vector<std::pair<char, int32_t>> kLegend = {
    {'R', kRed}, {'G', kGreen}, {'B', kBlue}, {'M', kMagenta}, {'.', kGrey}};

struct SpriteTest : ::testing::Test {
    // The load tests write sprite_a.dat by its plain name and open it with a leading backslash;
    // the captured directory has to be set before such a load.
    void SetUp() override { CaptureCurrentDirectory(); }
    void TearDown() override { currentDirectory().clear(); }
};

TEST_F(SpriteTest, StartsBlankAtItsPositionInTheOrdinaryLayer) {
    CSprite plain;
    EXPECT_EQ(0, plain.GetSerial());
    EXPECT_EQ(0, plain.GetId());
    EXPECT_EQ(0, plain.GetX());
    EXPECT_EQ(0, plain.GetY());
    // A new sprite has a 32 x 32 image before anything is loaded.
    EXPECT_EQ(32, plain.GetWidth());
    EXPECT_EQ(32, plain.GetHeight());

    CSprite placed(7, 412, POINT{30, 40});
    EXPECT_EQ(7, placed.GetSerial());
    EXPECT_EQ(412, placed.GetId());
    EXPECT_EQ(10, placed.GetZ());
    EXPECT_EQ(1, placed.IsVisible());
    EXPECT_EQ(1, placed.IsShown());
    EXPECT_EQ(0, placed.IsHidden());
    EXPECT_EQ(0, placed.IsMirrored());
    RECT r;
    placed.GetRect(r);
    // Right and bottom are exclusive: 30 + 32 = 62 and 40 + 32 = 72.
    EXPECT_EQ("(30,40,62,72)", Show(r));
}

TEST_F(SpriteTest, HitTestIsStrictOnTheLeftAndTopEdgeAndSkipsTheKey) {
    CSprite sprite(1, 1, POINT{10, 20});
    PaintSample(sprite);
    // The sprite covers x 10 to 13 and y 20 to 22, but column 0 and row 0 never count as inside,
    // which leaves x 11 to 13 and y 21 to 22. The two expected results differ only at (11, 21),
    // which is inside the box but on a magenta pixel.
    const struct {
        int px, py, hit, contains;
        const char* why;
    } cases[] = {
        {10, 21, 0, 0, "left column"},
        {12, 20, 0, 0, "top row"},
        {10, 20, 0, 0, "corner"},
        {11, 21, 0, 1, "magenta at (1,1)"},
        {12, 21, 1, 1, "red at (2,1)"},
        {13, 22, 1, 1, "last pixel"},
        {14, 21, 0, 0, "right edge is exclusive"},
        {12, 23, 0, 0, "bottom edge is exclusive"},
        {9, 19, 0, 0, "outside"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.hit, sprite.HitTest(c.px, c.py)) << c.why;
        EXPECT_EQ(c.contains, sprite.ContainsPoint(c.px, c.py)) << c.why;
    }
}

TEST_F(SpriteTest, MirroredHitTestReadsTheMirroredColumn) {
    CSprite sprite(1, 1, POINT{10, 20});
    PaintSample(sprite);
    sprite.SetMirror(1);
    // Row 1 read mirrored: B R M G.
    EXPECT_EQ(1, sprite.HitTest(11, 21));
    // Column 2 reads column 1, the magenta pixel of this row.
    EXPECT_EQ(0, sprite.HitTest(12, 21));
    EXPECT_EQ(1, sprite.HitTest(13, 21));
    // Row 2 mirrored: R G R B; row 0 column 3 is magenta, seen at column 0 (an edge).
    EXPECT_EQ(1, sprite.HitTest(11, 22));
}

TEST_F(SpriteTest, OtherKeyMakesMagentaOpaque) {
    KeyedSprite sprite;
    PaintSample(sprite);
    sprite.SetKey(kRed);
    EXPECT_EQ(1, sprite.HitTest(1, 1));  // magenta
    EXPECT_EQ(0, sprite.HitTest(2, 1));  // red
}

TEST_F(SpriteTest, HiddenSpriteStillAnswersPointTests) {
    CSprite sprite(1, 1, POINT{10, 20});
    PaintSample(sprite);
    sprite.SetVisible(0);
    EXPECT_EQ(1, sprite.IsHidden());
    EXPECT_EQ(1, sprite.HitTest(12, 21));
    EXPECT_EQ(1, sprite.ContainsPoint(11, 21));
    // Hide, unlike SetVisible, also notifies, but the point test ignores visibility after either
    // one.
    sprite.Hide();
    EXPECT_EQ(1, sprite.HitTest(12, 21));
}

TEST_F(SpriteTest, ChangesNotifyWithTheirRectangles) {
    CSprite sprite(1, 1, POINT{10, 20});
    PaintSample(sprite);
    RecordingObserver seen;
    sprite.SetObserver(&seen);

    sprite.SetPosition(15, 25);
    // Moving to the same place is still reported, with two equal rectangles. SetZ differs: it
    // stays silent when given the z the sprite already has.
    sprite.SetPosition(15, 25);
    sprite.SetZ(4);
    sprite.Hide();
    sprite.Show();
    sprite.Announce(RECT{1, 2, 3, 4});

    // Has to stop the test on a mismatch, because the loop below uses the index of each call to
    // read the six expected entries.
    ASSERT_EQ(6u, seen.calls.size());
    const struct {
        int flags;
        const char* rect;
        const char* second;
    } expected[] = {
        {SN_MOVED, "(10,20,14,23)", "(15,25,19,28)"},
        {SN_MOVED, "(15,25,19,28)", "(15,25,19,28)"},
        {SN_ZORDER, "(15,25,19,28)", nullptr},
        {SN_REDRAW, "(15,25,19,28)", nullptr},
        {SN_REDRAW, "(15,25,19,28)", nullptr},
        {SN_ADDED, "(1,2,3,4)", nullptr},
    };
    for (size_t i = 0; i < seen.calls.size(); ++i) {
        const Notification& n = seen.calls[i];
        EXPECT_EQ(&sprite, n.sprite) << i;
        EXPECT_EQ(expected[i].flags, n.flags) << i;
        EXPECT_EQ(expected[i].rect, Show(n.rect)) << i;
        EXPECT_EQ(expected[i].second != nullptr, n.hasSecond) << i;
        // A null expected text must not be compared with a std::string, so the second rectangle is
        // looked at only when both sides have one.
        if (expected[i].second && n.hasSecond) {
            EXPECT_EQ(expected[i].second, Show(n.second)) << i;
        }
    }
    EXPECT_EQ(15, sprite.GetX());
    EXPECT_EQ(25, sprite.GetY());
    EXPECT_EQ(4, sprite.GetZ());
}

// Records the state the sprite is in when it tells the observer, which then acts on it.
struct StateProbe : CSpriteObserver {
    // Reads the sprite during the call, as an observer that sorts by z has to: with the old value
    // still in place it would sort the sprite back to where it was.
    void SpriteChanged(CSprite* sprite, int, const RECT&, const RECT*) override {
        z = sprite->GetZ();
        visible = sprite->IsVisible();
    }
    // Starting values that no step of the test expects first, so a notification that never comes
    // cannot pass.
    int z = 0, visible = -1;
};

TEST_F(SpriteTest, ObserverSeesTheChangeAlreadyMade) {
    CSprite sprite;
    StateProbe probe;
    sprite.SetObserver(&probe);
    sprite.SetZ(3);
    EXPECT_EQ(3, probe.z);
    sprite.Hide();
    EXPECT_EQ(0, probe.visible);
    sprite.Show();
    EXPECT_EQ(1, probe.visible);
}

TEST_F(SpriteTest, QuietChangesNotifyNobody) {
    CSprite sprite;
    RecordingObserver seen;
    sprite.SetObserver(&seen);
    sprite.SetZ(10);  // the z it has
    sprite.AssignZ(12);
    // SetVisible, AssignZ and the mirror calls change state without a message, so a caller that
    // wants the change on screen has to report the area itself.
    sprite.SetVisible(0);
    sprite.ToggleMirror();
    EXPECT_EQ(1, sprite.IsMirrored());
    sprite.ToggleMirror();
    EXPECT_EQ(0, sprite.IsMirrored());
    sprite.SetMirror(1);
    EXPECT_TRUE(seen.calls.empty());
    EXPECT_EQ(12, sprite.GetZ());
    EXPECT_EQ(0, sprite.IsVisible());
}

TEST_F(SpriteTest, WithoutObserverNothingIsSent) {
    CSprite sprite;
    RecordingObserver seen;
    sprite.SetObserver(&seen);
    // Null detaches the observer; the changes below still take effect on the sprite.
    sprite.SetObserver(nullptr);
    sprite.SetPosition(1, 1);
    sprite.SetZ(3);
    sprite.Hide();
    sprite.Show();
    sprite.Announce(RECT{0, 0, 1, 1});
    EXPECT_TRUE(seen.calls.empty());
    EXPECT_EQ(3, sprite.GetZ());
}

// The sample drawn at (2, 1) on a 7 x 5 grey board.
const std::vector<std::string> kSampleAtTwoOne = {".......", "..RGB..", "..G.RB.", "..BRGR.", "......."};

// A 7 x 5 grey board with the sample sprite drawn on it.
struct DrawTest : SpriteTest {
    void SetUp() override {
        SpriteTest::SetUp();
        Paint(board, 7, 5, kGrey);
        // Gives the sprite the sample's 4 x 3 size, so at (2, 1) it covers board columns 2 to 5
        // and rows 1 to 3.
        PaintSample(sprite);
        sprite.SetPosition(2, 1);
    }
    std::vector<std::string> Board() const { return Picture(board, kLegend); }
    CDIBImage board{7, 5};
    CSprite sprite{1, 1};
};

TEST_F(DrawTest, DrawsAtItsPositionLeavingOutTheKey) {
    sprite.Draw(&board, nullptr);
    EXPECT_EQ(kSampleAtTwoOne, Board());
}

TEST_F(DrawTest, ClipDrawsOnlyTheOverlapFromTheMatchingPixels) {
    // The overlap with the sprite's box (2,1,6,4) is (3,2,6,4), so drawing begins at image column
    // 1, row 1. That pixel is magenta, which is why the first drawn letter of the row is at column
    // 4. The clip may reach beyond the board.
    const RECT clip{3, 2, 10, 10};
    sprite.Draw(&board, &clip);
    EXPECT_EQ((std::vector<std::string>{".......",
                                        ".......",
                                        "....RB.",
                                        "...RGR.",
                                        "......."}),
              Board());
}

TEST_F(DrawTest, ClipThatMissesDrawsNothing) {
    // The first three clips touch the sprite's left, right and bottom edge without overlapping it;
    // the last lies inside the sprite but has no width.
    const RECT clips[] = {{0, 0, 2, 5}, {6, 0, 7, 5}, {0, 4, 7, 5}, {3, 2, 3, 4}};
    for (const RECT& clip : clips) {
        sprite.Draw(&board, &clip);
        EXPECT_EQ(std::vector<std::string>(5, "......."), Board()) << Show(clip);
    }
}

TEST_F(DrawTest, HiddenOrMissingDestinationDrawsNothing) {
    sprite.SetVisible(0);
    sprite.Draw(&board, nullptr);
    EXPECT_EQ(std::vector<std::string>(5, "......."), Board());
    // Made visible again, so it is the null destination, not the hidden state, that the next call
    // puts to the test.
    sprite.SetVisible(1);
    sprite.Draw(nullptr, nullptr);
}

TEST_F(DrawTest, MirroredDrawFlipsColumnsNotRows) {
    sprite.SetMirror(1);
    sprite.Draw(&board, nullptr);
    // Row 0, R G B M, turns into M B G R: the transparent pixel is now on the left and B lands on
    // column 3. The rows keep their order.
    EXPECT_EQ((std::vector<std::string>{".......",
                                        "...BGR.",
                                        "..BR.G.",
                                        "..RGRB.",
                                        "......."}),
              Board());
}

TEST_F(DrawTest, MirroredClippedOnTheLeftStartsFromTheRightPart) {
    sprite.SetMirror(1);
    // Board columns 4 and 5 are columns 2 and 3 of the mirrored sprite, which read image columns 1
    // and 0. Row 0 therefore shows G R; starting from image column 2 instead would show the wrong
    // half.
    const RECT clip{4, 0, 7, 5};
    sprite.Draw(&board, &clip);
    EXPECT_EQ((std::vector<std::string>{".......",
                                        "....GR.",
                                        ".....G.",
                                        "....RB.",
                                        "......."}),
              Board());
}

TEST_F(DrawTest, PartlyOffTheBoardDrawsTheInsidePartOnly) {
    // No clip is passed, so Draw itself has to cut the sprite to the board on all sides.
    sprite.SetPosition(-2, 3);
    sprite.Draw(&board, nullptr);
    sprite.SetPosition(5, -1);
    sprite.Draw(&board, nullptr);
    // Left: the sprite's columns 2 and 3, rows 0 and 1; top right: columns 0 and 1,
    // rows 1 and 2.
    EXPECT_EQ((std::vector<std::string>{".....G.",
                                        ".....BR",
                                        ".......",
                                        "B......",
                                        "RB....."}),
              Picture(board, kLegend));
}

struct LoadTest : SpriteTest {
    void SetUp() override {
        SpriteTest::SetUp();
        // Clears what an interrupted run may have left; a file that is not there makes remove
        // fail, which does no harm.
        std::remove("sprite_a.dat");
        std::remove("sprite_pair.dat");
    }
    void TearDown() override {
        std::remove("sprite_a.dat");
        std::remove("sprite_pair.dat");
        SpriteTest::TearDown();
    }
};

TEST_F(LoadTest, LoadFromPathTakesTheImageAndResetsTheKey) {
    CDIBImage source(1, 1);
    PaintSample(source);
    WriteBitmapFile("sprite_a.dat", source);
    KeyedSprite sprite;
    // Under a red key the two hit tests below would give the opposite answers, so they show that
    // the load really put magenta back.
    sprite.SetKey(kRed);
    EXPECT_EQ(1, sprite.LoadFromPath("\\sprite_a.dat"));
    EXPECT_EQ(kMagenta, sprite.Key());
    EXPECT_EQ(4, sprite.GetWidth());
    EXPECT_EQ(3, sprite.GetHeight());
    EXPECT_EQ(0, sprite.HitTest(1, 1));
    EXPECT_EQ(1, sprite.HitTest(2, 1));
}

// A loaded picture tests its pixels at the first draw and copies runs from the second
// on; every draw shows the same, and the next picture loaded starts counting again.
TEST_F(LoadTest, RunsAreRecordedAtTheSecondDrawAndDrawTheSame) {
    CDIBImage source(1, 1);
    PaintSample(source);
    WriteBitmapFile("sprite_a.dat", source);
    CSprite sprite(1, 1);
    // The second pass loads into the same sprite, which by then has recorded runs that must not
    // survive the new picture.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        ASSERT_EQ(1, sprite.LoadFromPath("\\sprite_a.dat"));
        EXPECT_FALSE(sprite.HasKeySpans(kMagenta));
        sprite.SetPosition(2, 1);
        for (int draw = 1; draw <= 3; ++draw) {
            // A fresh board for each draw, so pixels left from an earlier draw cannot hide ones
            // that a later draw misses.
            CDIBImage board(7, 5);
            Paint(board, 7, 5, kGrey);
            sprite.Draw(&board, nullptr);
            EXPECT_EQ(kSampleAtTwoOne, Picture(board, kLegend)) << draw;
            EXPECT_EQ(draw >= 2, sprite.HasKeySpans(kMagenta)) << draw;
        }
    }
}

// A sprite made from a picture read before, as a load from its file: shown from the
// kept picture's own pixels, or taking the picture over, leaving it empty. An empty
// picture leaves the sprite without an image.
TEST_F(LoadTest, ASpriteShowsOrTakesAPictureReadBeforeAndResetsTheKey) {
    for (bool take : {false, true}) {
        SCOPED_TRACE(take ? "taken" : "shown");
        CDIBImage picture(1, 1);
        PaintSample(picture);
        // Kept to compare addresses: equal pointers show that the sprite uses these very pixels
        // and no copy of them.
        const unsigned char* pixels = static_cast<const CDIBImage&>(picture).GetPixels();
        {
            // Lives in its own block, so that it is gone before the kept picture is checked below.
            KeyedSprite sprite;
            sprite.SetKey(kRed);
            EXPECT_EQ(1, take ? sprite.TakePicture(picture) : sprite.ShowPicture(picture));
            EXPECT_EQ(kMagenta, sprite.Key());
            EXPECT_EQ(pixels, static_cast<const CDIBImage&>(sprite).GetPixels());
            // Taking moves the pixels out and leaves the source with no width; showing leaves the
            // source whole, and it has to outlive the sprite's use of it.
            EXPECT_EQ(take ? 0 : 4, picture.GetWidth());
            EXPECT_EQ(4, sprite.GetWidth());
            EXPECT_EQ(0, sprite.HitTest(1, 1));
            EXPECT_EQ(1, sprite.HitTest(2, 1));
            CDIBImage nothing(0, 0);
            // Failure does not keep the earlier picture: the sprite returns 0 and ends with width
            // 0, so nothing can be hit.
            EXPECT_EQ(0, take ? sprite.TakePicture(nothing) : sprite.ShowPicture(nothing));
            EXPECT_EQ(0, sprite.GetWidth());
            EXPECT_EQ(0, sprite.HitTest(2, 1));
        }
        // The shown picture is the kept one's still, untouched by the sprite's end.
        if (!take) {
            EXPECT_EQ((std::vector<std::string>{"RGBM", "GMRB", "BRGR"}), Picture(picture, kLegend));
        }
    }
}

TEST_F(LoadTest, LoadFromFileReadsImagesOneAfterAnother) {
    CDIBImage first(1, 1), second(1, 1);
    Paint(first, 3, 2, kRed);
    Paint(second, 5, 4, kBlue);
    WriteBitmapFile("sprite_pair.dat", first);
    WriteBitmapFile("sprite_pair.dat", second, true);
    CFile file(true);
    ASSERT_TRUE(file.OpenRead("\\sprite_pair.dat"));
    KeyedSprite a, b;
    b.SetKey(kBlue);
    // Each load leaves the file just after its own image, which is where the next load begins. The
    // two sizes differ, so reading the first image twice would show.
    EXPECT_EQ(1, a.LoadFromFile(file));
    EXPECT_EQ(1, b.LoadFromFile(file));
    file.Close();
    EXPECT_EQ(3, a.GetWidth());
    EXPECT_EQ(5, b.GetWidth());
    EXPECT_EQ(kMagenta, b.Key());
    // (4, 3) is the last pixel of the 5 x 4 image, so the whole picture must have been read.
    EXPECT_EQ(kBlue, PixelAt(b, 4, 3));
}

TEST_F(LoadTest, FailedLoadLeavesNothingToDrawOrHit) {
    CDIBImage source(1, 1);
    Paint(source, 6, 6, kRed);
    WriteBitmapFile("sprite_a.dat", source);
    CDIBImage board(1, 1);
    Paint(board, 8, 8, kGrey);

    CSprite blank(1, 1, POINT{1, 1});
    // Holds a real picture before the failure, while blank still has its initial image; both must
    // end up empty.
    CSprite reloaded(2, 2, POINT{1, 1});
    ASSERT_EQ(1, reloaded.LoadFromPath("\\sprite_a.dat"));
    for (CSprite* sprite : {&blank, &reloaded}) {
        // A new capture for each sprite, so the message found belongs to this load and not to the
        // previous one.
        LogCapture log;
        EXPECT_EQ(0, sprite->LoadFromPath("\\missing_sprite.dat"));
        EXPECT_TRUE(log.Contains("Failed to load Sprite; LPSTR \\missing_sprite.dat\n")) << log.Text();
        RECT r;
        sprite->GetRect(r);
        EXPECT_TRUE(IsRectEmpty(&r)) << Show(r);
        // (3, 3) would lie inside either sprite, 32 x 32 or 6 x 6 at (1, 1), had its image been
        // kept.
        EXPECT_EQ(0, sprite->HitTest(3, 3));
        EXPECT_EQ(0, sprite->ContainsPoint(3, 3));
        sprite->Draw(&board, nullptr);
        EXPECT_EQ(std::vector<std::string>(8, "........"), Picture(board, kLegend));
    }
}

TEST_F(LoadTest, FileThatIsNotABitmapFailsFromAnOpenFile) {
    // 80 bytes are more than the 54 that precede the pixels in a bitmap file, so the load fails on
    // the content and not on a short file. The temporary stream closes at the end of this
    // statement, before the file is opened for reading.
    std::ofstream("sprite_a.dat", std::ios::binary) << std::string(80, 'x');
    CFile file(true);
    ASSERT_TRUE(file.OpenRead("\\sprite_a.dat"));
    LogCapture log;
    CSprite sprite;
    EXPECT_EQ(0, sprite.LoadFromFile(file));
    file.Close();
    EXPECT_TRUE(log.Contains("Failed to load Sprite; CFile\n")) << log.Text();
    EXPECT_EQ(0, sprite.GetWidth());
}

struct SaveTest : SpriteTest {
    void SetUp() override {
        SpriteTest::SetUp();
        std::remove(kPath);
    }
    void TearDown() override {
        std::remove(kPath);
        SpriteTest::TearDown();
    }
    static constexpr const char* kPath = "sprite_save.sav";
};

TEST_F(SaveTest, SaveRecordIsSixIntegersInOrder) {
    CSprite sprite(3, 517, POINT{-2, 300});
    sprite.AssignZ(14);
    sprite.SetVisible(0);
    sprite.SetMirror(1);
    sprite.SaveToFile(kPath);
    // Little-endian 32-bit values: id 517 is 0x0205, x is -2, y 300 is 0x012C, then z 14, visible
    // 0 and mirrored 1. The serial number 3 is not in the record.
    EXPECT_EQ((Bytes{0x05, 0x02, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0x2C, 0x01,
                     0, 0, 14, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}),
              ReadFileBytes(kPath));
}

TEST_F(SaveTest, LoadSavedRestoresTheFieldsQuietly) {
    CSprite original(3, 517, POINT{40, 50});
    original.AssignZ(12);
    original.SetVisible(0);
    original.SetMirror(1);
    original.SaveToFile(kPath);

    LogCapture log;
    CSprite copy;
    RecordingObserver seen;
    copy.SetObserver(&seen);
    copy.LoadSaved(kPath);
    EXPECT_TRUE(log.Contains(std::string("CSprite::LoadSaved ") + kPath + "\n")) << log.Text();
    // Position, z and visibility have all changed without a message, so whoever loads a sprite has
    // to see to the redraw and the sorting.
    EXPECT_TRUE(seen.calls.empty());
    EXPECT_EQ(517, copy.GetId());
    EXPECT_EQ(40, copy.GetX());
    EXPECT_EQ(50, copy.GetY());
    EXPECT_EQ(12, copy.GetZ());
    EXPECT_EQ(0, copy.IsVisible());
    EXPECT_EQ(1, copy.IsMirrored());
    // The copy keeps its own serial number; the original's 3 was never saved.
    EXPECT_EQ(0, copy.GetSerial());
}

TEST_F(SaveTest, StreamErrorsReachTheCaller) {
    // One whole integer and a single byte of the next, so reading fails at the second field. The
    // length is given explicitly because the data contains zero bytes.
    std::ofstream(kPath, std::ios::binary).write("\x05\x00\x00\x00\x01", 5);
    CSprite sprite;
    std::string raised;
    try {
        sprite.LoadSaved(kPath);
    } catch (TextError e) {
        raised = e;
    }
    EXPECT_EQ("unexpected end of file", raised);
    try {
        sprite.SaveToFile("no_such_folder\\x.sav");
        // Reached only if nothing was thrown; it clears the first message so that the check below
        // reports the missing error plainly.
        raised = "";
    } catch (TextError e) {
        raised = e;
    }
    EXPECT_EQ("couldn't open file", raised);
}

}  // namespace
